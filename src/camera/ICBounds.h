#pragma once
// ICBounds: the rectangle on the ground the view must stay in, centred on the
// rig's local origin (the pivot's parent space), in world units.

#include "camera/ICComponent.h"

namespace Core::Camera {

class ICBounds : public ICComponent {
  public:
    float sizeX = 100;
    float sizeZ = 100;
};

}  // namespace Core::Camera
