#pragma once
// The game installed on an engine for a benchmark: its saves in a temporary
// folder, run from the assets folder (the window registry is read relative
// to it), headless or in a 540 x 960 window without vsync or frame cap.
// setUp runs after the game is installed and before the window opens.
// Without a display the window stays null; the caller says so.

#include <filesystem>
#include <functional>
#include <memory>

#include "backend/sdl/Window.h"
#include "core/Engine.h"
#include "support/BenchFolder.h"

namespace bench_support {

class BenchGame {
  public:
    BenchGame(const std::filesystem::path& assets, bool windowed,
              const std::function<void(engine::Engine&)>& setUp = {});
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    engine::Engine& Engine() { return *_engine; }
    // Null when headless or when no window could be opened.
    engine::sdl::Window* Window() { return _window.get(); }
    // One frame: drawn and presented with a window, else stepped.
    void Frame();

  private:
    BenchFolder _folder;
    std::filesystem::path _previousDirectory = std::filesystem::current_path();
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::sdl::Window> _window;
};

}  // namespace bench_support
