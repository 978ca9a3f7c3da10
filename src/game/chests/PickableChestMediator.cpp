/*
 * Turns a tap on a chest into money, effects and the chest's removal. Registration hands this
 * object to the click receivers under the chest's node and keeps the returned connection. OnClick
 * then updates the money first, shows the amount, and dispatches the signal last, so its listeners
 * already find the new total in the data model.
 */
#include "game/chests/PickableChestMediator.h"

#include "camera/ClickReceivers.h"
#include "core/Engine.h"
#include "core/Node.h"
#include "framework/RandomInt.h"
#include "framework/format/StringFormatter.h"
#include "scene3d/ParticleSystem.h"
#include "scene3d/Transform.h"
#include "tween/SceneTweens.h"
#include "ui/Text.h"

namespace Game {

namespace {
// The callback keeps a handle, not the node itself, so a node destroyed by something else before
// the time is up is skipped.
void DestroyAfter(engine::Engine& engine, engine::Node& node, float seconds) {
    engine::tween::Call(engine, engine::Handle<engine::Object>(&node), seconds, [target = node.GetHandle()] {
        if (engine::Node* n = target.Get()) {
            n->Destroy();
        }
    });
}
}  // namespace

void PickableChestMediator::OnRegister() {
    _clickable = true;
    _link = View->GetEngine().Extension<Core::Camera::ClickReceivers>().Register(View->GetNode(), *this);
}

void PickableChestMediator::OnClick() {
    if (!_clickable) {
        return;
    }
    // Cleared before anything is paid: the chest stays in the scene while it shrinks, and a second
    // tap in that time has to return above.
    _clickable = false;
    engine::Engine& engine = View->GetEngine();
    // The amount stays a whole number so that the money, the text and the signal agree; a draw of
    // 3 gives 300.
    const int amount = 100 * Core::Utilities::RandomInt(engine.RandomStream("Chests"), 1, 5);
    GDModel->SetMoney(GDModel->Money() + static_cast<float>(amount));
    ShowAmount(amount);
    ChestPickedSignal->Dispatch(amount);

    engine::Node& chest = View->GetNode();
    engine::Transform& place = engine::Transform::Ensure(chest);
    engine::tween::ScaleTo(place, engine::Vec3(0), ShrinkSeconds);
    DestroyAfter(engine, chest, ShrinkSeconds);
}

void PickableChestMediator::ShowAmount(int amount) {
    engine::Engine& engine = View->GetEngine();
    engine::Node& chest = View->GetNode();
    engine::Node* parent = chest.Parent();
    const engine::Vec3 at = engine::Transform::Ensure(chest).Position();
    if (View->chestMoneyText && parent != nullptr) {
        // Placed under the chest's parent rather than the chest, so the text neither shrinks nor
        // disappears with it. A chest without a parent still pays but shows no effects.
        engine::Node& text = parent->Adopt(View->chestMoneyText->Build());
        // A chest with no children serves as its own mark for the text.
        engine::Node* mark = chest.ChildCount() > 0 ? &chest.Child(0) : &chest;
        engine::Transform::Ensure(text).SetPosition(engine::Transform::Ensure(*mark).Position());
        if (text.ChildCount() > 0) {
            if (auto* label = text.Child(0).GetComponentInChildren<engine::Text>(true)) {
                label->SetText("+" + Core::StringFormatter::ToIdleFormat(amount, false, 2, 1));
            }
        }
        DestroyAfter(engine, text, TextSeconds);
    }
    if (View->moneyPS && parent != nullptr) {
        engine::Node& coins = parent->Adopt(View->moneyPS->Build());
        engine::Transform::Ensure(coins).SetPosition(at);
        if (auto* particles = coins.GetComponentInChildren<engine::ParticleSystem>(true)) {
            particles->Play();
        }
    }
}

}  // namespace Game
