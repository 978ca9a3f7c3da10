#pragma once
// Command-line options of the galleon binary.

#include <cstdint>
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
    // Recording and replay (ReplayOptions.h).
    std::string record;                 // write the run to this file
    std::string replay;                 // play this recording back
    std::optional<int64_t> untilFrame;  // stop the replay after this frame
    bool check = false;                 // compare the replay's state with the recording's
    int checkpointEvery = 60;           // frames between a recording's checkpoints
    double speed = 1;                   // a replay window's pace (0: as fast as it goes)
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
