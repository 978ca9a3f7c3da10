#include "game/world/ShipMorphMediator.h"

#include "game/world/CoverFade.h"
#include "tween/Tweens.h"

namespace Game {

namespace tween = engine::tween;

namespace {
void Show(const engine::Handle<engine::Node>& node, bool shown) {
    if (engine::Node* target = node.Get()) {
        target->SetActive(shown);
    }
}
}  // namespace

void ShipMorphMediator::OnRegister() {
    View->_level = GDModel->ShipLevel;
    _links += MorphAnimationStartSignal->AddListener([this](bool state) { PlayMorphShip(state); });
}

void ShipMorphMediator::PlayMorphShip(bool /*ignored*/) {
    if (Sequences && Sequences->Switching()) {
        Sequences->AfterSwitch([this, alive = std::weak_ptr<char>(_alive)] {
            if (!alive.expired()) {
                Play();
            }
        });
        return;
    }
    Play();
}

void ShipMorphMediator::Play() {
    ShipMorphView& view = *View;
    if (view._block) {
        return;
    }
    view._block = true;
    view._level += 1;
    EnableMoneyProgressBarSignal->Dispatch(view._level);

    engine::Handle<engine::Node> from, morph, to;
    if (view._level == 1) {
        from = view.stage1, morph = view.morph1, to = view.stage2;
    } else if (view._level == 2) {
        from = view.stage2, morph = view.morph2, to = view.stage3;
    } else {
        return;
    }
    view.SetRunning(true);
    if (Sequences) {
        Sequences->SetMorphing(true);
    }
    view.CameraFocus();

    ShowCovers(view.capObjects, true);
    FadeCovers(view, view.capMaterial, 1, 1);

    engine::Engine& engine = view.GetEngine();
    const engine::Handle<engine::Object> owner(&view);
    const std::weak_ptr<char> alive = _alive;
    tween::Call(
        engine, owner, 4,
        [this, alive] {
            if (alive.expired()) {
                return;
            }
            FadeCovers(*View, View->capMaterial, 0, 1, [this, alive] {
                if (alive.expired()) {
                    return;
                }
                ShowCovers(View->capObjects, false);
                View->SetRunning(false);
                if (Sequences) {
                    Sequences->SetMorphing(false);
                }
            });
        },
        tween::TimeMode::Real);
    tween::Call(
        engine, owner, 1,
        [this, alive, from, morph, to, owner] {
            if (alive.expired()) {
                return;
            }
            Show(morph, true);
            Show(from, false);
            tween::Call(
                View->GetEngine(), owner, 3,
                [this, alive, morph, to] {
                    if (alive.expired()) {
                        return;
                    }
                    Show(morph, false);
                    Show(to, true);
                    MorphAnimationEndSignal->Dispatch();
                    if (View->_level == 1) {
                        View->_block = false;
                    }
                },
                tween::TimeMode::Real);
        },
        tween::TimeMode::Real);
}

}  // namespace Game
