#include "game/chests/ChestMoneyProgressBar.h"

#include "core/Engine.h"
#include "core/Time.h"
#include "core/WakeHints.h"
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
    _startedAt = GetEngine().GetTime().time;
    SetFill(0);
    if (time > 0) {
        GetEngine().Extension<engine::WakeHints>().Reaching(_startedAt + time);
    }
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
    // By the game time since it began, not by summed frame times, so it is
    // full on the frame its time is reached whatever the frames' length.
    const double now = GetEngine().GetTime().time;
    const bool full = time <= 0 || engine::TimeReached(now, _startedAt + time);
    SetFill(full ? 1 : static_cast<float>((now - _startedAt) / time));
    if (full) {
        isFilling = false;
        if (target != nullptr && target->Parent() != nullptr) {
            target->Parent()->SetActive(true);
        }
        GetNode().SetActive(false);
    }
}

}  // namespace Game
