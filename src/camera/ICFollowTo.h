#pragma once
// ICFollowTo: keeps its own node (the camera's) offset world units behind
// the followee (the pivot), along its own forward direction. Each frame
// (Tick) it places the camera where the followee was left by the previous
// frame's move, so the camera trails the pivot by one frame.

#include "camera/ICComponent.h"
#include "core/Handle.h"
#include "core/Node.h"

namespace Core::Camera {

class ICFollowTo : public ICComponent {
  public:
    float _offset = 30;
    engine::Handle<engine::Node> _followee;

    float offset() const { return _offset; }
    void setOffset(float value) { _offset = value; }

    void Tick();
};

}  // namespace Core::Camera
