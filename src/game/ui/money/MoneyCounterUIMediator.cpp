/*
 * Keeps the counter's text in step with the model and drives the periodic income from the view.
 */
#include "game/ui/money/MoneyCounterUIMediator.h"

#include "framework/format/StringFormatter.h"
#include "rawinput/Input.h"

namespace Game::UI {

void MoneyCounterUIMediator::OnRegister() {
    // Shows the present amount first, since the listener below only runs on a later change.
    UpdateMoneyCounter(GDModel->Money());
    _moneyChange = GDModel->OnMoneyChange([this](float money) { UpdateMoneyCounter(money); });
    View->StartRoutine(EarnMoneyCounter(FormIncomeSignal, GainIncomeSignal));
    _frame = View->Frame().Connect([this] { OnFrame(); });
}

void MoneyCounterUIMediator::UpdateMoneyCounter(float money) {
    if (View && View->moneyText) {
        View->moneyText->SetText(Core::StringFormatter::ToIdleFormat(money, false, 2, 1));
    }
}

// Static and given its own shared pointers, so the routine keeps both signals alive and never
// touches the mediator.
engine::Routine MoneyCounterUIMediator::EarnMoneyCounter(std::shared_ptr<Game::FormIncomeSignal> form,
                                                         std::shared_ptr<Game::GainIncomeSignal> gain) {
    while (true) {
        // The wait comes first, so registration itself pays nothing.
        co_await engine::WaitSeconds{IncomePeriodSeconds};
        form->Dispatch();
        gain->Dispatch();
    }
}

void MoneyCounterUIMediator::OnFrame() {
    if (View->GetEngine().Extension<engine::Input>().KeyWentDown(engine::Key::M)) {
        GDModel->SetMoney(GDModel->Money() + MoneyKeyAmount);
    }
}

}  // namespace Game::UI
