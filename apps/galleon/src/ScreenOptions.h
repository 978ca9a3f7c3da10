#pragma once
// The screen switches (--screen, --safe-area, --device-model) applied to the
// run: the headless screen takes them as they are; a window takes the size
// in screen points and the safe area as fractions of it, so the area keeps
// its place when the window's drawable has more pixels than points.

#include <optional>
#include <string>

#include "Options.h"
#include "math/Types.h"

namespace engine {
class Screen;
}

namespace galleon {

// The screen size the run will have: --screen, else the backend's default.
ScreenSize ScreenOf(const Options& options, ScreenSize backendDefault);
// Why the safe area does not fit that screen; empty when it does (or is not given).
std::string CheckSafeAreaFits(const Options& options, ScreenSize screen);
void ApplyToHeadlessScreen(const Options& options, engine::Screen& screen);
// The safe area in fractions of the screen, none when not given.
std::optional<engine::Rect> SafeAreaFraction(const Options& options, ScreenSize screen);

}  // namespace galleon
