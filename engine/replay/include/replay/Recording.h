#pragma once
// A recording: what a run needs to be played again frame for frame. Its
// header holds what the run started from (the build, the random seed, the
// fixed step rate, the first scene, the screen, the data folder's files);
// its events hold what came from outside, each at the frame that saw it;
// its checkpoints hold the state the run reached, so a replay can say where
// it goes another way.
//
// Frames are the engine's frame numbers (Time::frameCount): the first frame
// stepped is 1. An input change belongs to the frame whose input phase
// applied it. An application event belongs to the frame whose input phase
// raised it (a window's events), or, marked `afterFrame`, comes after that
// frame and before the next (a driver's command, the end of a run).

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "math/Types.h"
#include "rawinput/Input.h"

namespace engine::replay {

// The form of the file; a recording in another form is refused.
inline constexpr int FormatVersion = 1;

struct ScreenState {
    int width = 0;
    int height = 0;
    Rect safeArea;
    std::string deviceModel;
    bool operator==(const ScreenState&) const = default;
};

// A file of the data folder as it was when the run started.
struct StartFile {
    std::string path;  // relative to the data folder, with "/" between folders
    std::string bytes;
    bool operator==(const StartFile&) const = default;
};

struct RecordingHeader {
    std::string product;  // the program that recorded
    std::string build;    // its build: a replay by another build is refused
    uint32_t seed = 0;
    int stepsPerSecond = 60;  // of the fixed-step clock
    int scene = 0;            // the build index loaded before the first frame
    int digestEvery = 60;     // frames between checkpoints
    ScreenState screen;
    std::vector<StartFile> files;
    std::vector<std::string> arguments;  // the command line, for people to read
    bool operator==(const RecordingHeader&) const = default;
};

struct ApplicationEvent {
    enum class Kind { Focus, Pause, Quit };
    Kind kind = Kind::Quit;
    bool value = false;  // has focus, is paused; unused for a quit
    bool operator==(const ApplicationEvent&) const = default;
};

struct RecordedEvent {
    int64_t frame = 0;
    std::variant<InputChange, ApplicationEvent, ScreenState> what;
    bool afterFrame = false;  // application events only: after `frame`, before the next
    bool operator==(const RecordedEvent&) const = default;
    // The frame before whose step (afterFrame) or in whose input phase it happens.
    int64_t Slot() const { return afterFrame ? frame + 1 : frame; }
};

// The state at the end of a frame, as the changes since the checkpoint before:
// {"set": {path: value, ...}, "gone": [path, ...]} (either part absent when empty).
// Checkpoints come every digestEvery frames; one without changes is not written.
struct Checkpoint {
    int64_t frame = 0;
    nlohmann::json changes = nlohmann::json::object();
    bool operator==(const Checkpoint&) const = default;
};

struct Recording {
    RecordingHeader header;
    std::vector<RecordedEvent> events;    // in the order they came, slots never going back
    std::vector<Checkpoint> checkpoints;  // those with changes, in frame order
    // The run's last frame and its state after the quit, when it ended as it
    // should; none when the file stops short (the program crashed or was killed).
    std::optional<Checkpoint> end;
    // Whether the file's last line was cut in the middle (and left out).
    bool cutLine = false;
    // The last frame the run finished, as its first line says.
    int64_t reached = 0;

    // The last frame the recording covers: the end's, or the last one any
    // line names or the first line says was reached.
    int64_t LastFrame() const;
};

}  // namespace engine::replay
