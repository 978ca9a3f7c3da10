#pragma once
// MoneyCounterUIMediator: shows the money and follows every money event;
// while the counter's object is active it pays the income tick every 20
// seconds of game time (FormIncomeSignal, then GainIncomeSignal); the M key
// of a keyboard adds 100 money.

#include <memory>

#include "core/Event.h"
#include "core/Handle.h"
#include "core/Routine.h"
#include "game/model/GameDataModel.h"
#include "game/model/GameDataSignals.h"
#include "game/ui/money/MoneyCounterUIView.h"
#include "inject/Injector.h"
#include "inject/Mediator.h"

namespace Game::UI {

class MoneyCounterUIMediator : public engine::inject::Mediator {
  public:
    static constexpr double IncomePeriodSeconds = 20;
    static constexpr float MoneyKeyAmount = 100;

    engine::Handle<MoneyCounterUIView> View;
    std::shared_ptr<GameDataModel> GDModel;
    std::shared_ptr<Game::GainIncomeSignal> GainIncomeSignal;
    std::shared_ptr<Game::FormIncomeSignal> FormIncomeSignal;

    void Inject(engine::inject::Injector& in) { in(View, GDModel, GainIncomeSignal, FormIncomeSignal); }
    void OnRegister() override;

    void UpdateMoneyCounter(float money);

  private:
    // Runs on the view, so it stops when the counter's object is deactivated.
    static engine::Routine EarnMoneyCounter(std::shared_ptr<Game::FormIncomeSignal> form,
                                            std::shared_ptr<Game::GainIncomeSignal> gain);
    void OnFrame();

    engine::Connection _moneyChange;
    engine::Connection _frame;
};

}  // namespace Game::UI
