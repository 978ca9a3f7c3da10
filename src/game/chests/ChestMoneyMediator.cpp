/*
 * Keeps two pieces of state, the ship form being served and the time of the next try, and on each
 * frame of its view checks whether that time has passed. Each try schedules the next one first,
 * whether or not a pile can then be shown.
 */
#include "game/chests/ChestMoneyMediator.h"

#include "core/Engine.h"
#include "core/Node.h"
#include "core/WakeHints.h"
#include "framework/RandomInt.h"

namespace Game {

namespace {
struct FormPile {
    engine::Handle<ChestMoneyObjectView> ChestMoneyManager::*pile;
    float least;
    float most;
};
// By module, FirstShip first.
constexpr FormPile FormPiles[] = {
    {&ChestMoneyManager::firstChestMoney, 300, 500},
    {&ChestMoneyManager::secondChestMoney, 600, 900},
    {&ChestMoneyManager::thirdChestMoney, 1000, 1500},
};
}  // namespace

void ChestMoneyMediator::OnRegister() {
    _links += MorphAnimationEndSignal->AddListener(
        [this] { moduleType = static_cast<ModuleType>(static_cast<int>(moduleType) + 1); });
    moduleType = static_cast<ModuleType>(GDModel->ShipLevel + 1);
    time = NextTry(View->GetEngine().GetTime().time);
    _links += View->Frame().Connect([this] { OnFrame(); });
}

double ChestMoneyMediator::NextTry(double now) {
    engine::Engine& engine = View->GetEngine();
    const double next = now + Core::Utilities::RandomInt(engine.RandomStream("Piles"), FirstTry, LastTry);
    // Gives the engine the same moment that OnFrame waits for.
    engine.Extension<engine::WakeHints>().After(next);
    return next;
}

void ChestMoneyMediator::OnFrame() {
    const double now = View->GetEngine().GetTime().time;
    if (now > time) {
        time = NextTry(now);
        GetChestMoney();
    }
}

void ChestMoneyMediator::GetChestMoney() {
    const int index = static_cast<int>(moduleType) - 1;
    // Form 1 is index 0; a saved ship level of 3 gives form 4, index 3, which has no pile.
    if (index < 0 || index >= static_cast<int>(std::size(FormPiles))) {
        return;
    }
    const FormPile& form = FormPiles[index];
    ChestMoneyObjectView* pile = ((*View).*form.pile).Get();
    // A collected pile comes back through its bar; offering it sooner would
    // pay it twice over one refill.
    if (pile == nullptr || pile->GetNode().ActiveSelf() || pile->Refilling()) {
        return;
    }
    // Shown before the amount is set, because enabling the pile makes it draw an amount by its own
    // order, which would otherwise replace the form's amount.
    pile->GetNode().SetActive(true);
    pile->RefreshMoney(View->GetEngine().RandomStream("Piles").Range(form.least, form.most));
}

}  // namespace Game
