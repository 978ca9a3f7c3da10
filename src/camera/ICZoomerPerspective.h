#pragma once
// ICZoomerPerspective: the zoom is the follow distance of the rig's ICFollowTo.

#include "camera/ICZoomer.h"

namespace Core::Camera {

class ICZoomerPerspective : public ICZoomer {
  public:
    void SetTargetZoomLerp(float zoom) override;
    void SetTargetZoomInstant(float zoom) override;
    float GetZoom() const override;
};

}  // namespace Core::Camera
