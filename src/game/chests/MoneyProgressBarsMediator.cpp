/*
 * Matches bar groups to levels by position: the group at index level in the view's list is
 * switched on and the rest off, so a level outside the list hides them all.
 */
#include "game/chests/MoneyProgressBarsMediator.h"

namespace Game {

void MoneyProgressBarsMediator::OnRegister() {
    _link = EnableMoneyProgressBarSignal->AddListener([this](int level) { SetProgressBarStatus(level); });
    SetProgressBarStatus(GDModel->ShipLevel);
}

void MoneyProgressBarsMediator::SetProgressBarStatus(int level) {
    for (size_t i = 0; i < View->progressBars.size(); ++i) {
        if (engine::Node* group = View->progressBars[i].Get()) {
            group->SetActive(static_cast<int>(i) == level);
        }
    }
}

}  // namespace Game
