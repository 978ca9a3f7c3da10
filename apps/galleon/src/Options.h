#pragma once
// Command-line options of the galleon binary.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace galleon {

// The longest screen side --screen and --safe-area take, in pixels.
inline constexpr int MaxScreenSide = 16384;

// A screen size in pixels (--screen WxH).
struct ScreenSize {
    int width = 0;
    int height = 0;
};

// A safe area in pixels from the lower left (--safe-area X,Y,W,H).
struct SafeAreaPixels {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct Options {
    bool headless = false;
    std::optional<double> seconds;  // run this long, then exit 0
    std::optional<int> scene;       // first scene to load
    std::optional<unsigned> seed;
    std::string dataDir;  // persistent folder override
    bool driver = false;
    bool gles = false;  // the window draws through OpenGL ES 3.0, as on phones
    int fps = 60;
    bool help = false;
    // The screen a phone would give: size, safe area, model (headless and windowed).
    std::optional<ScreenSize> screen;
    std::optional<SafeAreaPixels> safeArea;
    std::optional<std::string> deviceModel;
    bool tutorial = true;  // --no-tutorial: the first-session tutorial stays off this run
    // Recording and replay (ReplayOptions.h).
    std::string record;                 // write the run to this file
    std::string replay;                 // play this recording back
    std::optional<int64_t> untilFrame;  // stop the replay after this frame
    bool check = false;                 // compare the replay's state with the recording's
    int checkpointEvery = 60;           // frames between a recording's checkpoints
    double speed = 1;                   // a replay window's pace (0: as fast as it goes)
    bool cheats = false;  // the cheat menu in any build
    bool dev = false;     // a development build's habits in any build (the menu, the mouse gesture)
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

// The build list the program holds: scenes 0..count-1, of which the first
// `authored` have content (the rest are empty scenes).
struct SceneRange {
    int count = 0;
    int authored = 0;
};

ParseResult ParseOptions(const std::vector<std::string>& args);
// The options, the scene range and the tools.
std::string Usage(const SceneRange& scenes);

}  // namespace galleon
