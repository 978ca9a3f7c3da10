/*
 * Turns the screen switches into what each kind of run takes: pixels set on the headless screen,
 * or fractions for a window. main calls ScreenOf first and passes its size to both the fit check
 * and the fractions, so they agree on one screen.
 */
#include "ScreenOptions.h"

#include "scene3d/Screen.h"

namespace galleon {

ScreenSize ScreenOf(const Options& options, ScreenSize backendDefault) {
    return options.screen.value_or(backendDefault);
}

std::string CheckSafeAreaFits(const Options& options, ScreenSize screen) {
    if (!options.safeArea) {
        return {};
    }
    const SafeAreaPixels& area = *options.safeArea;
    // Touching the edge is allowed: on a screen 1000 wide, X 100 with W 900 fits, and W 901 does
    // not.
    if (area.x + area.width > screen.width || area.y + area.height > screen.height) {
        return "--safe-area must lie inside the " + std::to_string(screen.width) + "x" +
               std::to_string(screen.height) + " screen";
    }
    return {};
}

// A switch that was not given leaves the screen's own value in place.
void ApplyToHeadlessScreen(const Options& options, engine::Screen& screen) {
    if (options.screen) {
        screen.SetSize(options.screen->width, options.screen->height);
    }
    if (options.safeArea) {
        const SafeAreaPixels& area = *options.safeArea;
        screen.SetSafeArea({static_cast<float>(area.x), static_cast<float>(area.y),
                            static_cast<float>(area.width), static_cast<float>(area.height)});
    }
    if (options.deviceModel) {
        screen.SetDeviceModel(*options.deviceModel);
    }
}

std::optional<engine::Rect> SafeAreaFraction(const Options& options, ScreenSize screen) {
    if (!options.safeArea) {
        return std::nullopt;
    }
    const SafeAreaPixels& area = *options.safeArea;
    // Doubles keep the divisions below from losing precision before the result narrows to float: X
    // 50 on a screen 400 wide becomes 0.125.
    const double w = screen.width;
    const double h = screen.height;
    return engine::Rect{static_cast<float>(area.x / w), static_cast<float>(area.y / h),
                        static_cast<float>(area.width / w), static_cast<float>(area.height / h)};
}

}  // namespace galleon
