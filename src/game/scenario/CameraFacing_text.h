#pragma once
// CameraFacing_text: a label or sign in the world that always faces the
// screen. On its first frame it takes the main camera's node; every frame
// after it turns to look along the camera's forward direction with the
// camera's up, so it reads flat whatever the camera does. Without a main
// camera it keeps its rotation.

#include "core/Component.h"
#include "core/Handle.h"
#include "core/Node.h"

namespace Game {

class CameraFacing_text final : public engine::Component {
  public:
    engine::Handle<engine::Node> m_Camera;

  protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace Game
