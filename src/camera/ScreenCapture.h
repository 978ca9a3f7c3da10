#pragma once
// ScreenCapture: the hook through which the camera tools write what is on
// screen to a PNG file, one per engine: engine.Extension<ScreenCapture>().
// The program that owns the backend provides the writer and keeps the
// connection while the backend lives:
//
//     engine::Connection capture = engine.Extension<Core::Camera::ScreenCapture>().Provide(
//         [&backend](const std::filesystem::path& png) { return backend.Capture(png); });
//
// Without one (headless) a capture writes nothing and logs that no picture
// can be taken.

#include <filesystem>
#include <functional>
#include <optional>

#include "core/Engine.h"
#include "core/Event.h"

namespace Core::Camera {

class ScreenCapture final : public engine::EngineExtension {
  public:
    using Writer = std::function<bool(const std::filesystem::path& png)>;

    explicit ScreenCapture(engine::Engine& /*engine*/) {}

    // The first writer still connected does the captures.
    [[nodiscard]] engine::Connection Provide(Writer writer);
    bool CanCapture() const { return _writers.ListenerCount() > 0; }
    // Whether the picture was written.
    bool Capture(const std::filesystem::path& png);

  private:
    engine::Event<const std::filesystem::path&, std::optional<bool>&> _writers;
};

}  // namespace Core::Camera
