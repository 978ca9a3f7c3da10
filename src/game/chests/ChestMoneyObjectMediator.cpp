/*
 * Turns a tap on a money pile into a payout and starts its refill.
 */
#include "game/chests/ChestMoneyObjectMediator.h"

#include "camera/ClickReceivers.h"
#include "core/Engine.h"
#include "core/Node.h"

namespace Game {

void ChestMoneyObjectMediator::OnRegister() {
    _links += View->GetEngine().Extension<Core::Camera::ClickReceivers>().Register(View->GetNode(), *this);
    _links += View->OnFirstFrame([this] { _clickable = true; });
}

void ChestMoneyObjectMediator::OnClick() {
    // A hidden pile pays nothing.
    if (!View->GetNode().ActiveInHierarchy()) {
        return;
    }
    if (ChestMoneyProgressBar* bar = View->progressBar.Get()) {
        // Enabling the bar starts its filling, which also makes the pile count as refilling, so
        // the manager's mediator does not offer it meanwhile.
        bar->SetFill(0);
        bar->GetNode().SetActive(true);
    }
    GDModel->SetMoney(GDModel->Money() + View->currentMoney);
    if (engine::ParticleSystem* coins = View->moneyPS.Get()) {
        coins->Play();
    }
    View->GetNode().SetActive(false);
}

}  // namespace Game
