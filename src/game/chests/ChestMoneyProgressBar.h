#pragma once
// ChestMoneyProgressBar: the refill bar of a collected money pile. When it is
// enabled it starts filling from 0; every frame it stands at targetTransform
// (a node of the pile) and shows the game time since it began over `time`;
// once full it shows the pile again (targetTransform's parent) and hides
// itself. The end is told to the engine's wake hints. A `time` of 0 or less
// fills at once. All but isFilling are authored.

#include "core/Component.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "ui/Image.h"

namespace Game {

class ChestMoneyProgressBar : public engine::Component {
  public:
    engine::Handle<engine::Node> targetTransform;
    engine::Handle<engine::Image> fillImage;
    float time = 10;  // seconds of the refill
    bool isFilling = false;

    float Fill() const { return _fill; }
    void SetFill(float fill);

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    float _fill = 0;
    double _startedAt = 0;  // game time
};

}  // namespace Game
