#pragma once
// ChestMoneyManager: the money piles of the ship's three forms, one each,
// which its mediator offers now and then. Authored.

#include "core/Handle.h"
#include "game/chests/ChestMoneyObjectView.h"
#include "game/ui/EveryFrame.h"
#include "inject/View.h"

namespace Game {

class ChestMoneyManager : public engine::inject::View {
  public:
    engine::Handle<ChestMoneyObjectView> firstChestMoney;
    engine::Handle<ChestMoneyObjectView> secondChestMoney;
    engine::Handle<ChestMoneyObjectView> thirdChestMoney;

    UI::EveryFrame& Frame() { return _frame; }

  protected:
    void Update() override { _frame.Raise(); }

  private:
    UI::EveryFrame _frame;
};

}  // namespace Game
