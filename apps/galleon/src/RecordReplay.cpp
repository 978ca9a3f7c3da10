/*
 * Carries a run into a recording and back out of one. PlanRecording fills the header and reads the
 * data folder's files while they are still untouched, then StartRecording hands that plan to a
 * Recorder on the live engine. Going back, ReplayPlan::Make checks the file, lays its start files
 * in a folder and overrides the options, ShapeWindow fits the window, and Play runs it. Play moves
 * the recording into the player, so it runs once and after ShapeWindow. Both directions describe
 * state with DescribeCheckpointState, which makes their checkpoints comparable.
 */
#include "RecordReplay.h"

#include <stdlib.h>

#include <cmath>
#include <iostream>

#include "BuildVersion.h"
#include "GameStateDescription.h"
#include "backend/Backend.h"
#include "backend/sdl/Window.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "replay/Player.h"
#include "replay/RecordingFormat.h"
#include "replay/StartFiles.h"

namespace galleon {

namespace {

// What runs write into the data folder and no run reads back.
engine::replay::StartFilesOptions StartFilesToRecord(const std::filesystem::path& recording) {
    // The recording may itself lie in the data folder, so its path is skipped to keep it from
    // becoming one of its own start files.
    engine::replay::StartFilesOptions options;
    options.skipFolders = {"SdkStandIns", "ScreenShots"};
    options.skipFile = recording;
    return options;
}

bool IsEmptyFolder(const std::filesystem::path& folder) {
    // The error-code overloads make a folder that cannot be read count as not empty, where the
    // plain ones would throw.
    std::error_code error;
    return std::filesystem::is_directory(folder, error) && std::filesystem::is_empty(folder, error);
}

// How a replay went, when nothing differed.
std::string Outcome(const engine::replay::PlayResult& result, const engine::replay::Recording& recording,
                    const Options& options) {
    // Builds one line from the parts that apply: a 900-frame recording checked up to frame 300 can
    // give "300 of 900 frames, 5 checkpoints matched, up to frame 300 as asked".
    const int64_t last = recording.LastFrame();
    std::string text = std::to_string(result.frames) + " of " + std::to_string(last) + " frames";
    if (options.check) {
        text += ", " + std::to_string(result.checkpoints) + " checkpoints matched";
    }
    if (result.finished) {
        text += recording.end ? ", to the end of the run" : "";
    } else if (result.quit) {
        text += "; the window was closed";
    } else if (options.untilFrame && *options.untilFrame < last) {
        text += ", up to frame " + std::to_string(*options.untilFrame) + " as asked";
    }
    // Stands apart from the chain above because a recording without an end can be played to its
    // last frame whichever branch was taken.
    if (!recording.end && result.frames == last) {
        text += "; the recording stops there without its end (the run crashed or was killed)";
    }
    return text;
}

}  // namespace

RecordingPlan PlanRecording(const Options& options, const std::vector<std::string>& arguments,
                            const std::filesystem::path& dataFolder, std::string_view productName) {
    RecordingPlan plan;
    // Made absolute here because main moves the process into the assets folder before
    // StartRecording uses the path.
    plan.file = std::filesystem::absolute(options.record);
    engine::replay::RecordingHeader& header = plan.header;
    header.product = productName;
    header.build = BuildVersion();
    // The fallbacks of 0 must match the ones main gives the engine and the first scene load, or
    // the header would name another run than the one recorded.
    header.seed = options.seed.value_or(0);
    header.scene = options.scene.value_or(0);
    header.digestEvery = options.checkpointEvery;
    header.arguments = arguments;
    engine::replay::StartFilesRead files =
        engine::replay::ReadStartFiles(dataFolder, StartFilesToRecord(plan.file));
    for (const std::string& skipped : files.skipped) {
        engine::Log::Warning("The recording leaves out " + skipped + ": a replay starts without it");
    }
    header.files = std::move(files.files);
    return plan;
}

std::unique_ptr<engine::replay::Recorder> StartRecording(engine::Engine& engine, RecordingPlan plan,
                                                         std::string& error) {
    auto recorder = engine::replay::Recorder::Start(engine, plan.file, std::move(plan.header),
                                                    DescribeCheckpointState, error);
    // Only the header was moved out of the plan, so its file can still be named here. A null
    // recorder goes back to the caller with the reason in error.
    if (recorder) {
        engine::Log::Info("Recording to " + plan.file.string());
    }
    return recorder;
}

// Each failure returns null and destroys the half-made plan, so a temporary folder already created
// goes with it.
std::unique_ptr<ReplayPlan> ReplayPlan::Make(const Options& options, std::string_view productName,
                                             std::string& error) {
    std::unique_ptr<ReplayPlan> plan(new ReplayPlan());
    plan->_file = std::filesystem::absolute(options.replay);
    engine::replay::ReadResult read = engine::replay::ReadRecordingFile(plan->_file.string());
    if (!read.recording) {
        error = "cannot replay: " + read.error;
        return nullptr;
    }
    const engine::replay::RecordingHeader& header = read.recording->header;
    if (header.product != productName) {
        error =
            plan->_file.string() + " was recorded by " + header.product + ", not " + std::string(productName);
        return nullptr;
    }
    // The builds must be equal, not just compatible, since a replay reruns the game's own code and
    // a changed build may reach other states from the same input.
    if (header.build != BuildVersion()) {
        error = plan->_file.string() + " was recorded by build " + header.build + " and this is build " +
                BuildVersion() + ", which may play it differently: replay it with build " + header.build +
                " (git checkout " + header.build + ", then build)";
        return nullptr;
    }
    if (!options.dataDir.empty()) {
        plan->_dataFolder = std::filesystem::absolute(options.dataDir);
        std::error_code exists;
        // A folder that does not exist yet is accepted. One with files in it is refused, as they
        // would mix with the recording's start files.
        if (std::filesystem::exists(plan->_dataFolder, exists) && !IsEmptyFolder(plan->_dataFolder)) {
            error = "--data-dir " + options.dataDir +
                    " is not an empty folder: a replay starts from the recording's "
                    "files";
            return nullptr;
        }
    } else {
        // mkdtemp replaces the X's in place, so the path is kept in a writable string and holds
        // the real folder name afterwards.
        std::string folder = (std::filesystem::temp_directory_path() / "galleon-replay-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr) {
            error = "cannot make a temporary data folder for the replay";
            return nullptr;
        }
        plan->_dataFolder = folder;
        // Set only once mkdtemp has made the folder, so the destructor never removes one given
        // with --data-dir, and set before the start files are written, so a failed write still
        // cleans up.
        plan->_temporaryFolder = true;
    }
    if (!engine::replay::WriteStartFiles(plan->_dataFolder, header.files, error)) {
        error = "cannot replay: " + error;
        return nullptr;
    }
    // The user's options stay, except for what the recording decides. The data folder goes into
    // dataDir too, because main picks the run's folder from there and would otherwise open the
    // default one.
    plan->_options = options;
    plan->_options.seed = header.seed;
    plan->_options.fps = header.stepsPerSecond;
    plan->_options.scene = header.scene;
    plan->_options.dataDir = plan->_dataFolder.string();
    // Moved last because header refers into read.recording and is used up to here.
    plan->_recording = std::move(*read.recording);
    return plan;
}

// main declares the plan before the engine, so the folder is removed only after the engine is
// gone. The error code keeps a failed removal from throwing out of the destructor.
ReplayPlan::~ReplayPlan() {
    if (_temporaryFolder) {
        std::error_code error;
        std::filesystem::remove_all(_dataFolder, error);
    }
}

// main calls this after filling in its own window options, so the recorded size wins over the one
// from the command line.
void ReplayPlan::ShapeWindow(engine::sdl::WindowOptions& window) const {
    const engine::replay::ScreenState& screen = _recording.header.screen;
    window.width = screen.width;
    window.height = screen.height;
    window.resizable = false;
    window.readsInput = false;
    window.vsync = false;
    // A cap of 0 means no cap, so a slow pace must not round down to it: 60 steps at speed 1.5
    // give 90, while 60 at 0.001 round to 0 and are raised to 1.
    window.maxFramesPerSecond =
        _options.speed == 0
            ? 0
            : std::max(1, static_cast<int>(std::lround(_recording.header.stepsPerSecond * _options.speed)));
    window.title = "Galleon: replay of " + _file.filename().string();
}

int ReplayPlan::Play(engine::Engine& engine, engine::Backend& backend) {
    // Read before the recording is moved into the player below.
    const int firstScene = _recording.header.scene;
    engine::replay::PlayResult result;
    std::string outcome;
    {
        // The player goes before a window plays on, so nothing recorded reaches the player's own play.
        engine::replay::Player player(
            engine, std::move(_recording),
            _options.check ? engine::replay::Digest(DescribeCheckpointState) : engine::replay::Digest());
        // The scene loads with the player already in place, just as a recording starts its
        // recorder before the first scene.
        engine.Scenes().LoadNow(firstScene);
        result = player.Play(backend, _options.untilFrame);
        // The recording now belongs to the player, so the text is made here, before the player
        // goes at the end of the block.
        outcome = Outcome(result, player.GetRecording(), _options);
    }
    int code = 0;
    // An error outranks a mismatch, so a replay that could not be played returns 2 even if a
    // difference was also found.
    if (!result.error.empty()) {
        std::cout << "Cannot replay " << _file.string() << ": " << result.error << "\n";
        code = 2;
    } else if (result.mismatch) {
        const engine::replay::Mismatch& mismatch = *result.mismatch;
        std::cout << "The replay of " << _file.string() << " differs from the recording "
                  << (mismatch.atEnd ? "after the run's end" : "at frame " + std::to_string(mismatch.frame))
                  << " (" << result.checkpoints << " checkpoints matched before):\n";
        // Keeps a badly diverged state readable: 23 differences print 20 lines and then "and 3
        // more".
        constexpr size_t Shown = 20;
        for (size_t i = 0; i < mismatch.differences.size() && i < Shown; ++i) {
            std::cout << "  " << engine::replay::Describe(mismatch.differences[i]) << "\n";
        }
        if (mismatch.differences.size() > Shown) {
            std::cout << "  and " << mismatch.differences.size() - Shown << " more\n";
        }
        code = 1;
    } else {
        std::cout << "Replayed " << _file.string() << ": " << outcome << "\n";
    }
    // Flushed now because the window may play on for a long time before the process exits.
    std::cout << std::flush;
    // A headless backend fails the cast and ends here, as does a window whose closing already
    // asked the engine to quit.
    if (auto* window = dynamic_cast<engine::sdl::Window*>(&backend);
        window != nullptr && !engine.QuitRequested()) {
        engine::Log::Info("The replay is over: the window plays on until it is closed");
        // Undoes the deafness ShapeWindow gave the window. The exit code is already settled, so
        // what the player does from here cannot change it.
        window->SetReadsInput(true);
        backend.Run(std::nullopt);
    }
    engine.Quit();
    return code;
}

}  // namespace galleon
