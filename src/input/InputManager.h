#pragma once
// InputManager: a per-frame reader of raw touches for rigs that do not go
// through the interface event system. It reports
//   - a single finger: begin, hold (each frame it moves) and end, the end
//     only for touches shorter than 0.3 s;
//   - two fingers: OnPanZoom with the change of their distance this frame
//     times 0.05 (positive when they spread);
//   - three fingers held for 2 s, in development builds only: OnCheatPanelCalled.
// The finger count is the largest seen since the screen was last free, so
// lifting one of two fingers reports nothing until all are lifted. Single
// touches over an interface element are left to the interface.

#include <functional>

#include "core/BuildKind.h"
#include "core/Component.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "math/Types.h"

namespace engine {
class EventSystem;
}

namespace com::tessel::input::Runtime {

class InputManager : public engine::Component {
  public:
    using PositionListener = std::function<void(engine::Vec3)>;

    // A development build (NDEBUG not defined) has the three-finger gesture.
    static constexpr bool DevelopmentBuild = engine::DevelopmentBuild;
    static constexpr float TapSeconds = 0.3f;
    static constexpr float PanZoomFactor = 0.05f;
    static constexpr float CheatPanelSeconds = 2.0f;

    // Screen positions in pixels (z is 0).
    [[nodiscard]] engine::Connection OnSingleTouchBegin(PositionListener listener) {
        return _singleTouchBegin.Connect(std::move(listener));
    }
    [[nodiscard]] engine::Connection OnSingleTouchHold(PositionListener listener) {
        return _singleTouchHold.Connect(std::move(listener));
    }
    [[nodiscard]] engine::Connection OnSingleTouchEnded(PositionListener listener) {
        return _singleTouchEnded.Connect(std::move(listener));
    }
    [[nodiscard]] engine::Connection OnPanZoom(std::function<void(float)> listener) {
        return _panZoom.Connect(std::move(listener));
    }
    [[nodiscard]] engine::Connection OnCheatPanelCalled(std::function<void()> listener) {
        return _cheatPanelCalled.Connect(std::move(listener));
    }

    int touchCount() const { return _touchCount; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void ReadSingleTouch();
    void ReadPinch();
    void ReadCheatGesture();

    engine::EventSystem* _eventSystem = nullptr;  // an engine extension: lives as long as the engine
    engine::Event<engine::Vec3> _singleTouchBegin;
    engine::Event<engine::Vec3> _singleTouchHold;
    engine::Event<engine::Vec3> _singleTouchEnded;
    engine::Event<float> _panZoom;
    engine::Event<> _cheatPanelCalled;
    float _beginSingleTouchTime = 0;
    int _touchCount = 0;
    float _cheatPanelTimer = 0;
};

}  // namespace com::tessel::input::Runtime
