/*
 * Holds the amount a money pile offers and keeps its text equal to it. Enabling the pile ends in
 * RefreshMoney, the same path an outside call with a new amount takes.
 */
#include "game/chests/ChestMoneyObjectView.h"

#include "core/Engine.h"
#include "core/Node.h"
#include "framework/RandomInt.h"
#include "framework/format/StringFormatter.h"
#include "game/chests/ShownAmount.h"

namespace Game {

namespace {
struct Rank {
    int from;
    int to;
};
constexpr Rank Ranks[] = {{1, 3}, {4, 8}, {9, 13}};
}  // namespace

void ChestMoneyObjectView::RefreshMoney(float money) {
    currentMoney = ShownAmount(money);
    if (engine::Text* text = moneyText.Get()) {
        text->SetText(Core::StringFormatter::ToIdleFormat(currentMoney, false, 2, 1));
    }
}

bool ChestMoneyObjectView::Refilling() const {
    const ChestMoneyProgressBar* bar = progressBar.Get();
    return bar != nullptr && bar->GetNode().ActiveSelf();
}

void ChestMoneyObjectView::OnEnable() {
    View::OnEnable();
    // Order 1 draws from 4 to 8, so 400 to 800; an order outside the table skips the draw, and the
    // amount it had is shown again.
    if (order >= 0 && order < static_cast<int>(std::size(Ranks))) {
        const Rank rank = Ranks[order];
        currentMoney = 100.0f * static_cast<float>(
                                    Core::Utilities::RandomInt(GetEngine().RandomStream("Piles"), rank.from, rank.to));
    }
    RefreshMoney(currentMoney);
}

void ChestMoneyObjectView::Start() {
    View::Start();
    _firstFrame.Dispatch();
}

}  // namespace Game
