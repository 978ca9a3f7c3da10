#pragma once
// CameraFacing_ChestMoney: keeps a text or a marker in the world turned
// towards the camera. Every late update, once its mediator has named the
// camera, it looks along the camera's forward direction with the camera's
// up, so its front faces the way the camera does and its text reads on
// screen. Without a camera node it stays as it is.

#include "core/Handle.h"
#include "core/Node.h"
#include "game/ui/EveryFrame.h"
#include "inject/View.h"

namespace Game {

class CameraFacing_ChestMoney : public engine::inject::View {
  public:
    engine::Handle<engine::Node> currentCameraTransform;

    UI::EveryFrame& Frame() { return _frame; }

  protected:
    void Update() override { _frame.Raise(); }
    void LateUpdate() override;

  private:
    UI::EveryFrame _frame;
};

}  // namespace Game
