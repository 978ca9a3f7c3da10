#pragma once
// ProgressBarHUDObject: a bar over a character that fills from empty to full
// over its lifetime: every frame it stands at the target's world position
// plus the offset and its fill is the elapsed time over the lifetime.
// filledImage is authored; the rest comes with Init.

#include "core/Handle.h"
#include "core/Node.h"
#include "game/hud/HUDObject.h"
#include "ui/Image.h"

namespace Game {

class ProgressBarHUDObject : public HUDObject {
  public:
    ProgressBarHUDParams progressBarParams;
    engine::Handle<engine::Image> filledImage;
    engine::Handle<engine::Node> target;
    float currentProgressTime = 0;

    // Bar parameters set the target and the elapsed time; others only the base.
    void Init(const HUDObjectParams& parameters) override;

  protected:
    void Update() override;

  private:
    void ShowFill();
};

}  // namespace Game
