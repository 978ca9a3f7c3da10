#pragma once
// PickableChestMediator: a pickable chest's tap (IClickReceiver), clickable
// from registration. A tap pays 100 times a random whole number from 1 to 5
// and shows "+" and the amount (the floating text, under the chest's parent
// at the chest's first child) with a burst of coins where the chest stands;
// the chest shrinks to nothing over 0.5 s and is destroyed then, the text
// after 1 s. The chest stops being clickable at the tap, so it pays once.

#include <memory>

#include "camera/IClickReceiver.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "game/chests/ChestSignals.h"
#include "game/chests/PickableChest.h"
#include "game/model/GameDataModel.h"
#include "inject/Injector.h"
#include "inject/Mediator.h"

namespace Game {

class PickableChestMediator : public engine::inject::Mediator, public Core::Camera::IClickReceiver {
  public:
    static constexpr float ShrinkSeconds = 0.5f;
    static constexpr float TextSeconds = 1.0f;

    engine::Handle<PickableChest> View;
    std::shared_ptr<GameDataModel> GDModel;

    std::shared_ptr<Game::ChestPickedSignal> ChestPickedSignal;
    void Inject(engine::inject::Injector& in) { in(View, GDModel, ChestPickedSignal); }
    void OnRegister() override;

    bool clickable() const override { return _clickable; }
    void setClickable(bool value) override { _clickable = value; }
    void OnClick() override;

  private:
    void ShowAmount(int amount);

    bool _clickable = false;
    engine::Connection _link;
};

}  // namespace Game
