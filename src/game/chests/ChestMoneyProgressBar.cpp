#include "game/chests/ChestMoneyProgressBar.h"

#include "core/Engine.h"
#include "scene3d/Transform.h"

namespace Game {

void ChestMoneyProgressBar::SetFill(float fill) {
    _fill = fill;
    if (engine::Image* image = fillImage.Get()) {
        image->SetFillAmount(fill);
    }
}

void ChestMoneyProgressBar::OnEnable() {
    isFilling = true;
    SetFill(0);
}

void ChestMoneyProgressBar::Update() {
    engine::Node* target = targetTransform.Get();
    if (target != nullptr) {
        if (const engine::Transform* at = engine::Transform::Of(*target)) {
            engine::Transform::Ensure(GetNode()).SetPosition(at->Position());
        }
    }
    if (!isFilling) {
        return;
    }
    SetFill(time > 0 ? _fill + GetEngine().GetTime().deltaTime / time : 1);
    if (_fill >= 1) {
        isFilling = false;
        if (target != nullptr && target->Parent() != nullptr) {
            target->Parent()->SetActive(true);
        }
        GetNode().SetActive(false);
    }
}

}  // namespace Game
