#pragma once
// Screen: the size of the drawing surface in pixels, its safe area and the
// device's model text. One per engine: engine.Extension<engine::Screen>().
// Headless it is a 1080 x 1920 portrait phone with the whole screen safe; the
// backend (or a test) sets the real values.

#include <string>

#include "core/Engine.h"
#include "math/Types.h"

namespace engine {

class Screen final : public EngineExtension {
  public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;

    explicit Screen(Engine& /*engine*/) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Width over height; 1 for an empty surface.
    float Aspect() const {
        return _height > 0 ? static_cast<float>(_width) / static_cast<float>(_height) : 1.0f;
    }
    // Sets the size; a safe area equal to the old whole screen follows it.
    void SetSize(int width, int height);

    // In pixels, origin at the lower left.
    const Rect& SafeArea() const { return _safeArea; }
    void SetSafeArea(const Rect& area) { _safeArea = area; }

    const std::string& DeviceModel() const { return _deviceModel; }
    void SetDeviceModel(std::string model) { _deviceModel = std::move(model); }

  private:
    int _width = DefaultWidth;
    int _height = DefaultHeight;
    Rect _safeArea{0, 0, static_cast<float>(DefaultWidth), static_cast<float>(DefaultHeight)};
    std::string _deviceModel = "Headless";
};

}  // namespace engine
