#pragma once
// ChestMoneyObjectView: one money pile of a ship form, tapped to collect it
// (ChestMoneyObjectMediator). Whenever its object is enabled it takes an
// amount by its rank `order`: 100 times a random whole number from 1 to 3
// (order 0), 4 to 8 (1) or 9 to 13 (2); another order keeps its amount.
// RefreshMoney rounds the amount once to what its text shows (ShownAmount)
// and shows it, so a tap pays exactly the amount on the text. All but
// currentMoney are authored.

#include <functional>

#include "core/Event.h"
#include "core/Handle.h"
#include "game/chests/ChestMoneyProgressBar.h"
#include "inject/View.h"
#include "scene3d/ParticleSystem.h"
#include "ui/Text.h"

namespace Game {

class ChestMoneyObjectView : public engine::inject::View {
  public:
    engine::Handle<engine::Text> moneyText;
    float currentMoney = 0;                          // the amount on offer
    engine::Handle<engine::ParticleSystem> moneyPS;  // off the pile's object, so it plays on once hidden
    engine::Handle<ChestMoneyProgressBar> progressBar;
    int order = 0;

    void RefreshMoney(float money);
    // Whether its bar is on, refilling it.
    bool Refilling() const;

    // Runs once, on the pile's first frame.
    [[nodiscard]] engine::Connection OnFirstFrame(std::function<void()> listener) {
        return _firstFrame.Connect(std::move(listener));
    }

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    engine::Event<> _firstFrame;
};

}  // namespace Game
