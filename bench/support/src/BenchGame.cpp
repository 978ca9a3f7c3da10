/*
 * Sets up an engine with the game installed, optionally opens a window on it, and advances it
 * through the window if there is one, otherwise directly. The working directory belongs to the
 * whole process, so it is changed during construction and restored on destruction.
 */
#include "support/BenchGame.h"

#include "content/Game.h"
#include "sdk_standins/BindSdkStandIns.h"

namespace bench_support {

BenchGame::BenchGame(const std::filesystem::path& assets, bool windowed,
                     const std::function<void(engine::Engine&)>& setUp) {
    std::filesystem::current_path(assets);
    engine::EngineOptions options;
    options.persistentFolder = _folder.Path();
    options.resourceRoot = assets / "Resources";
    _engine = std::make_unique<engine::Engine>(std::move(options));
    engine::BindSdkStandIns(*_engine);
    content::InstallGame(*_engine);
    if (setUp) {
        setUp(*_engine);
    }
    if (windowed) {
        engine::sdl::WindowOptions windowOptions;
        windowOptions.width = 540;
        windowOptions.height = 960;
        windowOptions.vsync = false;
        windowOptions.maxFramesPerSecond = 0;
        _window = engine::sdl::Window::Open(*_engine, windowOptions);
    }
}

BenchGame::~BenchGame() {
    // The window was opened on the engine, so it goes first. The save folder is a member and is
    // removed after this body.
    _window.reset();
    _engine.reset();
    std::filesystem::current_path(_previousDirectory);
}

void BenchGame::Frame() {
    if (_window) {
        _window->RunFrame();
    } else {
        _engine->Step();
    }
}

}  // namespace bench_support
