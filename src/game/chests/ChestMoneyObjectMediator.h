#pragma once
// ChestMoneyObjectMediator: a money pile's tap (IClickReceiver), clickable
// from the pile's first frame. A tap empties the pile's bar and shows it
// (the bar refills the pile), adds the pile's amount to the money, plays
// its coins and hides the pile, so it can be tapped again only once shown
// again.

#include <memory>

#include "camera/IClickReceiver.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "game/chests/ChestMoneyObjectView.h"
#include "game/model/GameDataModel.h"
#include "inject/Injector.h"
#include "inject/Mediator.h"

namespace Game {

class ChestMoneyObjectMediator : public engine::inject::Mediator, public Core::Camera::IClickReceiver {
  public:
    engine::Handle<ChestMoneyObjectView> View;
    std::shared_ptr<GameDataModel> GDModel;

    void Inject(engine::inject::Injector& in) { in(View, GDModel); }
    void OnRegister() override;

    bool clickable() const override { return _clickable; }
    void setClickable(bool value) override { _clickable = value; }
    void OnClick() override;

  private:
    bool _clickable = false;
    engine::Connections _links;
};

}  // namespace Game
