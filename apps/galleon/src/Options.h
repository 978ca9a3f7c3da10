#pragma once
// Command-line options of the galleon binary.

#include <optional>
#include <string>
#include <vector>

namespace galleon {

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
