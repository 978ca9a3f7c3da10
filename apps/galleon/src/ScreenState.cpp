/*
 * Builds the driver's JSON picture of the screen, setting the values Screen holds beside the
 * rectangle SafeAreaShared applied last.
 */
#include "ScreenState.h"

#include "scene3d/Screen.h"
#include "tools/screen/SafeAreaShared.h"

namespace galleon {

namespace {
// Four plain numbers in braces become a JSON array, in the order x, y, width, height.
nlohmann::json Corners(const engine::Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}
}  // namespace

nlohmann::json DescribeScreen(engine::Engine& engine) {
    const auto& screen = engine.Extension<engine::Screen>();
    const auto& fitted = engine.Extension<Core::Tools::SafeAreaShared>().LastApplied();
    return {{"width", screen.Width()},
            {"height", screen.Height()},
            {"deviceModel", screen.DeviceModel()},
            {"safeArea", Corners(screen.SafeArea())},
            {"fitted", fitted ? Corners(*fitted) : nlohmann::json(nullptr)}};
}

}  // namespace galleon
