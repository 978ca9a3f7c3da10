// galleon: the game, in a window or headless, with its driver and tools.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Driver.h"
#include "GameStateDescription.h"
#include "Options.h"
#include "PlayCommands.h"
#include "RecordReplay.h"
#include "ScreenOptions.h"
#include "Tools.h"
#include "WindowsPackage/impl/WindowsJsonFromTemplates.h"
#include "WindowsPackage/impl/WindowsState.h"
#include "audio/Mixer.h"
#include "backend/HeadlessBackend.h"
#include "simulate/SimulateTool.h"
#include "backend/sdl/Window.h"
#include "camera/ScreenCapture.h"
#include "cheats/wiring/CheatsSetup.h"
#include "cheats/wiring/CheatsState.h"
#include "content/Game.h"
#include "core/AtomicFile.h"
#include "core/BuildKind.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "game/audio/AudioState.h"
#include "game/chests/ChestState.h"
#include "game/model/BalanceModel.h"
#include "game/model/GameDataModel.h"
#include "game/model/GameState.h"
#include "game/scenario/ScenarioState.h"
#include "game/tutorial/TutorialState.h"
#include "game/tutorial/TutorialSwitch.h"
#include "game/ui/InterfaceState.h"
#include "game/world/WorldState.h"
#include "publisher/consent/ConsentState.h"
#include "publisher/consent/UserConsentFeature.h"
#include "publisher/core/KeaSDKCore.h"
#include "publisher/core/PublisherState.h"
#include "scene3d/Screen.h"
#include "sdk_standins/BindSdkStandIns.h"

namespace {

constexpr const char* ProductName = "Galleon";

// The assets folder: beside the executable when installed, else the source tree's.
std::filesystem::path FindAssets(const char* argv0) {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
    if (error) {
        exe = std::filesystem::absolute(argv0, error);
    }
    std::filesystem::path beside = exe.parent_path() / "assets";
    if (std::filesystem::is_directory(beside / "Resources", error)) {
        return beside;
    }
    return GALLEON_ASSETS_DIR;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "tool") {
        galleon::ToolHooks hooks;
        hooks.windowsJson = [] {
            // The registry file lists the templates the game registers.
            std::string folder = (std::filesystem::temp_directory_path() / "galleon-tool-XXXXXX").string();
            if (mkdtemp(folder.data()) == nullptr) {
                throw std::runtime_error("cannot make a temporary folder");
            }
            std::string json;
            {
                engine::EngineOptions options;
                options.productName = ProductName;
                options.persistentFolder = folder;
                engine::Engine engine(std::move(options));
                content::InstallGame(engine);
                json = WindowsPackage::WindowsJsonFromTemplates(engine.GetResources());
            }
            std::error_code error;
            std::filesystem::remove_all(folder, error);
            return json;
        };
        hooks.simulate = [argv](const std::vector<std::string>& simulateArgs) {
            return galleon::simulate::RunSimulateTool(simulateArgs, FindAssets(argv[0]), std::cout, std::cerr);
        };
        return galleon::RunTool(std::vector<std::string>(args.begin() + 1, args.end()), hooks);
    }
    const std::string usage = galleon::Usage({content::SceneCount, content::AuthoredSceneCount});
    galleon::ParseResult parsed = galleon::ParseOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "galleon: %s\n%s", parsed.error.c_str(), usage.c_str());
        return 2;
    }
    // A replay runs as its recording says (seed, step rate, scene, data folder).
    std::unique_ptr<galleon::ReplayPlan> replay;
    if (!parsed.options->replay.empty() && !parsed.options->help) {
        std::string error;
        if (!(replay = galleon::ReplayPlan::Make(*parsed.options, ProductName, error))) {
            std::fprintf(stderr, "galleon: %s\n", error.c_str());
            return 2;
        }
    }
    const galleon::Options& options = replay ? replay->RunOptions() : *parsed.options;
    if (options.help) {
        std::fputs(usage.c_str(), stdout);
        return 0;
    }
    if (options.scene && *options.scene >= content::SceneCount) {
        std::fprintf(stderr, "galleon: --scene must be from 0 to %d\n%s", content::SceneCount - 1,
                     usage.c_str());
        return 2;
    }
    const bool windowed = !options.headless && engine::sdl::DisplayAvailable();
    if (!options.headless && !windowed) {
        engine::Log::Info("No display: running headless");
    }
    const engine::sdl::WindowOptions defaultWindow;
    const galleon::ScreenSize screenSize = galleon::ScreenOf(
        options, windowed ? galleon::ScreenSize{defaultWindow.width, defaultWindow.height}
                          : galleon::ScreenSize{engine::Screen::DefaultWidth, engine::Screen::DefaultHeight});
    if (const std::string misfit = galleon::CheckSafeAreaFits(options, screenSize); !misfit.empty()) {
        std::fprintf(stderr, "galleon: %s\n%s", misfit.c_str(), usage.c_str());
        return 2;
    }
    // Paths from the command line are the user's, relative to where galleon was started.
    const std::filesystem::path startFolder = std::filesystem::current_path();
    const std::filesystem::path dataFolder = options.dataDir.empty()
                                                 ? engine::DefaultPersistentFolder(ProductName)
                                                 : std::filesystem::absolute(options.dataDir);
    // Read before the engine reads (and the run changes) the data folder.
    std::optional<galleon::RecordingPlan> recording;
    if (!options.record.empty()) {
        recording = galleon::PlanRecording(options, args, dataFolder, ProductName);
    }

    // Authored paths (the window registry file among them) are relative to the assets folder.
    const std::filesystem::path assets = FindAssets(argv[0]);
    std::error_code error;
    std::filesystem::current_path(assets, error);
    if (error) {
        std::fprintf(stderr, "galleon: cannot open the assets folder %s: %s\n", assets.c_str(),
                     error.message().c_str());
        return 1;
    }

    engine::EngineOptions engineOptions;
    engineOptions.productName = ProductName;
    // A played window runs on the real clock; the driver and headless runs
    // keep the manual clock, so "advance" stays exact with a window too, as
    // do recordings and replays, frame for frame.
    if (windowed && !options.driver && !recording && !replay) {
        engineOptions.clock = std::make_unique<engine::RealClock>();
    } else {
        engineOptions.clock = std::make_unique<engine::ManualClock>(options.fps);
    }
    engineOptions.persistentFolder = dataFolder;
    engineOptions.resourceRoot = assets / "Resources";
    engineOptions.seed = options.seed.value_or(0);
    engine::Engine engine(std::move(engineOptions));
    // The outside services of this build; a real SDK binding replaces this line.
    engine::BindSdkStandIns(engine);
    auto& cheatsSetup = engine.Extension<cheats::CheatsSetup>();
    cheatsSetup.developmentBuild = engine::DevelopmentBuild || options.dev;
    cheatsSetup.installed = cheatsSetup.developmentBuild || options.cheats;
    content::InstallGame(engine);
    engine.Extension<Game::Tutorial::TutorialSwitch>().SetEnabled(options.tutorial);
    // Headless runs mix on SDL's dummy driver: the same sound logic, heard nowhere.
    engine.Extension<engine::audio::Mixer>().Open({.driver = windowed ? "" : "dummy"});
    // After the engine, so the window closes first.
    std::unique_ptr<engine::Backend> backend;
    if (windowed) {
        engine::sdl::WindowOptions windowOptions;
        windowOptions.api =
            options.gles ? engine::sdl::GraphicsApi::OpenGlEs : engine::sdl::GraphicsApi::OpenGl;
        windowOptions.width = screenSize.width;
        windowOptions.height = screenSize.height;
        windowOptions.safeArea = galleon::SafeAreaFraction(options, screenSize);
        windowOptions.deviceModel = options.deviceModel.value_or("");
        if (recording) {
            windowOptions.maxFramesPerSecond = options.fps;  // fixed steps at the pace of play
        }
        if (replay) {
            replay->ShapeWindow(windowOptions);
        }
        if (auto window =
                engine::sdl::Window::Open(engine, std::move(windowOptions))) {  // null (logged): headless
            engine::Log::Info("Drawing through " + window->GetRenderer().ContextVersion());
            backend = std::move(window);
        }
    }
    if (!backend) {
        galleon::ApplyToHeadlessScreen(options, engine.Extension<engine::Screen>());
        backend = std::make_unique<engine::HeadlessBackend>(engine);
    }
    // The game's screenshots go through whatever shows the frames.
    engine::Connection capture =
        engine.Extension<Core::Camera::ScreenCapture>().Provide([&backend](const std::filesystem::path& png) {
            return backend->HasWindow() && backend->Capture(png);
        });
    if (replay) {
        return replay->Play(engine, *backend);
    }
    std::unique_ptr<engine::replay::Recorder> recorder;  // goes before the engine, writing the run's end
    if (recording) {
        std::string error;
        if (!(recorder = galleon::StartRecording(engine, std::move(*recording), error))) {
            std::fprintf(stderr, "galleon: %s\n", error.c_str());
            return 1;
        }
    }

    if (options.driver) {
        galleon::Driver driver(engine);  // before the first scene, so the log holds the whole boot
        galleon::PlayCommands playCommands(engine, driver);
        driver.AddCommand("screenshot", [&](const nlohmann::json& c) {
            if (!c.contains("file") || !c["file"].is_string() || c["file"].get<std::string>().empty()) {
                return galleon::DriverError("screenshot needs a \"file\"");
            }
            std::filesystem::path file = c["file"].get<std::string>();
            if (file.is_relative()) {
                file = startFolder / file;  // the process works in the assets folder
            }
            // The backend logs why it cannot capture: that line is the answer's reason.
            engine::CaptureLog reasons(false);
            if (!backend->Capture(file)) {
                const std::vector<std::string> errors = reasons.Texts(engine::LogLevel::Error);
                return galleon::DriverError(errors.empty() ? "cannot capture the screen to " + file.string()
                                                           : errors.back());
            }
            return nlohmann::json{{"ok", true}, {"file", file.string()}};
        });
        driver.AddStateSection([&engine](nlohmann::json& state) {
            state["publisher"] = KeaSDK::PublisherState(engine);
            KeaSDK::KeaSDKCore* core = KeaSDK::KeaSDKCore::Instance(engine);
            state["consent"] = KeaSDK::ConsentStateJson(
                core != nullptr ? core->GetNode().GetComponent<KeaSDK::UserConsentFeature>() : nullptr);
            galleon::AddGameState(engine, state);
            state["windows"] = WindowsPackage::DescribeWindowsState(engine);
            state.update(Game::UI::DescribeInterfaceState(engine));
            state["world"] = Game::DescribeWorldState(engine);
            state["world"].update(Game::DescribeChests(engine));
            state["tutorial"] = Game::Tutorial::DescribeTutorialState(engine);
            state["audio"] = Game::Audio::DescribeAudioState(engine);
            state["timeline"] = Game::DescribeScenarioState(engine);
            state["cheats"] = cheats::DescribeCheatsState(engine);
        });
        engine.Scenes().LoadNow(options.scene.value_or(0));
        return driver.Run(std::cin, std::cout);
    }
    engine.Scenes().LoadNow(options.scene.value_or(0));
    // A timed run always completes the start walk first (a few frames), so
    // even --seconds 0 measures a whole boot.
    constexpr int MaxStartFrames = 600;
    for (int frame = 0; frame < MaxStartFrames && !content::StartFinished(engine) && !engine.QuitRequested();
         ++frame) {
        backend->RunFrame();
    }
    if (backend->HasWindow()) {
        backend->Run(options.seconds);  // no --seconds: until the window is closed
    } else {
        engine.StepSeconds(options.seconds.value_or(0));
    }
    engine.Quit();
    return 0;
}
