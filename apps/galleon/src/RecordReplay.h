#pragma once
// --record and --replay around the game's run: what each needs before the
// engine is made (the data folder is read or written then), and what each
// does once the backend is there.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Options.h"
#include "replay/Recorder.h"
#include "replay/Recording.h"

namespace engine {
class Backend;
class Engine;
}  // namespace engine

namespace engine::sdl {
struct WindowOptions;
}

namespace galleon {

// --record: the header, with the data folder's files as they stand before
// the engine reads them (files left out are logged as warnings).
struct RecordingPlan {
    std::filesystem::path file;
    engine::replay::RecordingHeader header;
};
RecordingPlan PlanRecording(const Options& options, const std::vector<std::string>& arguments,
                            const std::filesystem::path& dataFolder, std::string_view productName);
// After the backend, before the first scene; null with the reason in error.
std::unique_ptr<engine::replay::Recorder> StartRecording(engine::Engine& engine, RecordingPlan plan,
                                                         std::string& error);

// --replay: the recording, checked against this build, and the data folder
// it starts from: --data-dir's (which must be empty) or a temporary one,
// removed when the plan goes.
class ReplayPlan {
  public:
    // Null, with the reason in error, when the recording cannot be read, is
    // another program's or another build's, or its files cannot be written.
    static std::unique_ptr<ReplayPlan> Make(const Options& options, std::string_view productName,
                                            std::string& error);
    ~ReplayPlan();
    ReplayPlan(const ReplayPlan&) = delete;
    ReplayPlan& operator=(const ReplayPlan&) = delete;

    // The options the run takes: the recording's seed, step rate and scene.
    const Options& RunOptions() const { return _options; }
    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    // The recorded screen's size, deaf to its own input, paced at the
    // recorded rate times --speed.
    void ShapeWindow(engine::sdl::WindowOptions& window) const;
    // Loads the first scene, plays, says on standard output how it went.
    // A window then plays on from there, the player's own, until closed.
    // Returns the exit code: 0 played (and matched), 1 a checkpoint
    // differs, 2 the recording could not be played.
    int Play(engine::Engine& engine, engine::Backend& backend);

  private:
    ReplayPlan() = default;

    Options _options;
    std::filesystem::path _file;
    engine::replay::Recording _recording;
    std::filesystem::path _dataFolder;
    bool _temporaryFolder = false;
};

}  // namespace galleon
