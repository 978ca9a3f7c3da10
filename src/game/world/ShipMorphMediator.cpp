/*
 * Runs the morph as delayed calls on two timelines, one for the covers and one for the forms. A
 * start signal calls Play at once or queues it behind a camera switch; Play raises the level,
 * picks the nodes by it and schedules both timelines. Running and Morphing are set before the
 * covers show and cleared after they are hidden.
 */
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
        Sequences->AfterSwitch(_lifetime.Guard([this] { Play(); }));
        return;
    }
    Play();
}

void ShipMorphMediator::Play() {
    ShipMorphView& view = *View;
    // Tested here and not at the signal, because several starts may queue during one switch: the
    // first to run sets _block and the others return.
    if (view._block) {
        return;
    }
    view._block = true;
    view._level += 1;
    EnableMoneyProgressBarSignal->Dispatch(view._level);

    engine::Handle<engine::Node> from, morph, to;
    // The level is already raised here: a ship registered at 0 arrives with 1 and goes from stage1
    // to stage2.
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
    // The wait matches the 1 s and 3 s calls below, so the covers begin to fade as the new form
    // shows.
    tween::Call(engine, owner, 4, _lifetime.Guard([this] {
        FadeCovers(*View, View->capMaterial, 0, 1, _lifetime.Guard([this] {
            ShowCovers(View->capObjects, false);
            View->SetRunning(false);
            if (Sequences) {
                Sequences->SetMorphing(false);
            }
        }));
    }),
                tween::TimeMode::Real);
    // The handles are captured by value, as the locals are gone when the call runs.
    tween::Call(engine, owner, 1, _lifetime.Guard([this, from, morph, to, owner] {
        Show(morph, true);
        Show(from, false);
        tween::Call(View->GetEngine(), owner, 3, _lifetime.Guard([this, morph, to] {
            Show(morph, false);
            Show(to, true);
            MorphAnimationEndSignal->Dispatch();
            // Only the first morph reopens the way for another; at level 2 _block stays set.
            if (View->_level == 1) {
                View->_block = false;
            }
        }),
                    tween::TimeMode::Real);
    }),
                tween::TimeMode::Real);
}

}  // namespace Game
