#pragma once
// Backend: what a program's main loop drives, a window or nothing at all.
// The engine is made first, with the clock the backend wants (a real clock for
// a window, a manual one headless); the backend then steps it frame by frame.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

class Engine;

class Backend {
  public:
    explicit Backend(Engine& engine) : _engine(engine) {}
    virtual ~Backend() = default;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // One frame: the platform's events, the engine's frame (drawing happens in
    // its Draw phase), presenting. Does nothing once the engine has quit.
    virtual void RunFrame() = 0;
    // Frames until the engine quits or, with seconds, until that much of the
    // engine's real (unscaled) time has passed. Returns the frames run.
    int64_t Run(std::optional<double> seconds);
    // Writes what is on screen to a PNG file; false (logged) when it cannot.
    virtual bool Capture(const std::filesystem::path& png) = 0;
    // Whether frames are shown to someone.
    virtual bool HasWindow() const = 0;

    Engine& GetEngine() { return _engine; }

  private:
    Engine& _engine;
};

}  // namespace engine
