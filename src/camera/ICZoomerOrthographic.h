#pragma once
// ICZoomerOrthographic: the zoom is the controller camera's orthographic half-height.

#include "camera/ICZoomer.h"

namespace Core::Camera {

class ICZoomerOrthographic : public ICZoomer {
  public:
    void SetTargetZoomLerp(float zoom) override;
    void SetTargetZoomInstant(float zoom) override;
    float GetZoom() const override;
};

}  // namespace Core::Camera
