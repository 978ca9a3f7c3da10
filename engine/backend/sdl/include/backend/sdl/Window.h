#pragma once
// Window: the desktop backend. An SDL2 window with an OpenGL 3.3 core context
// (or an ES 3.0 one, as WindowOptions::api asks) that drives an engine frame
// by frame:
//   - at the start of each frame's input phase it pumps the window's events
//     into the engine's Input (mouse, wheel, fingers, keys, typed text) and
//     ApplicationEvents (focus gained or lost, minimise = pause, restore =
//     resume, close = Engine::Quit), and keeps the Screen at the drawable size;
//   - in the Draw phase it draws the frame (render/Renderer) and presents it.
// So every engine step draws, whoever calls it (RunFrame, Run, a driver).
//
// Make the engine with a RealClock before opening the window: the window
// never changes the engine's clock, and on a manual clock frames would be
// timed by the frame count instead of the wall clock.
//
// One window per process (SDL's video system is process-wide); the window
// must go before its engine.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/Backend.h"
#include "backend/sdl/WindowOptions.h"
#include "core/Event.h"
#include "render/Renderer.h"

namespace engine {
class Engine;
}

namespace engine::sdl {

// Whether a window can be opened: SDL's video system starts (an X11 or
// Wayland display is there). Cheap enough to call once at start.
bool DisplayAvailable();

class Window final : public Backend {
  public:
    // Null, with the reason logged as an error, when there is no display or
    // no context of the API asked for.
    static std::unique_ptr<Window> Open(Engine& engine, WindowOptions options = {});
    ~Window() override;

    // One engine step (which pumps events, draws and presents), then sleeps
    // what is left of the frame under maxFramesPerSecond.
    void RunFrame() override;
    // Draws the current state again and writes it to a PNG file. False,
    // logged, when the file cannot be written.
    bool Capture(const std::filesystem::path& png) override;
    bool HasWindow() const override { return true; }
    // The picture Capture would write.
    Bitmap ReadScreen();

    // Drawable size in pixels.
    int Width() const { return _width; }
    int Height() const { return _height; }
    void SetTitle(const std::string& title);
    // As WindowOptions::readsInput, from the next frame's events on.
    void SetReadsInput(bool reads);
    Renderer& GetRenderer() { return *_renderer; }
    // Seconds the last engine step took, drawing and presenting included.
    double LastFrameSeconds() const { return _lastFrameSeconds; }

  private:
    struct Platform;
    Window(Engine& engine, WindowOptions options, std::unique_ptr<Platform> platform);
    void PumpEvents();
    void Draw();
    void UpdateScreen();

    WindowOptions _options;
    std::unique_ptr<Platform> _platform;
    std::unique_ptr<Renderer> _renderer;
    int _width = 0;
    int _height = 0;
    double _lastFrameSeconds = 0;
    Connection _poll;
    Connection _draw;
};

}  // namespace engine::sdl
