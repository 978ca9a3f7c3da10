#pragma once
// Fingers for fixtures: each change goes through the engine's input state and
// then one frame runs, as a player's touch arrives. A fixture mixes it in and
// names its engine.

#include "core/Engine.h"
#include "math/Types.h"
#include "rawinput/Input.h"

namespace testing_support {

class FingerSteps {
  public:
    virtual ~FingerSteps() = default;

    void Down(int finger, engine::Vec2 at) {
        Input().TouchDown(finger, at);
        FingerEngine().Step();
    }
    void Move(int finger, engine::Vec2 to) {
        Input().TouchMove(finger, to);
        FingerEngine().Step();
    }
    void Up(int finger) {
        Input().TouchUp(finger);
        FingerEngine().Step();
    }

  protected:
    virtual engine::Engine& FingerEngine() = 0;

  private:
    engine::Input& Input() { return FingerEngine().Extension<engine::Input>(); }
};

}  // namespace testing_support
