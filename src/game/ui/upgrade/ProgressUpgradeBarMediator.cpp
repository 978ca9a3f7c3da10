#include "game/ui/upgrade/ProgressUpgradeBarMediator.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Game::UI {

void ProgressUpgradeBarMediator::OnRegister() {
    _progress = 0;
    _frame = View->Frame().Connect([this] { Refresh(); });
}

int ProgressUpgradeBarMediator::Speed(float progress, int speedMin, int speedMax) {
    // No progress to show (not a number) is none; the range is taken in
    // order, whichever way it was authored.
    if (std::isnan(progress)) {
        progress = 0;
    }
    float speed = progress * static_cast<float>(speedMax - speedMin) + static_cast<float>(speedMin);
    speed = std::clamp(speed, static_cast<float>(std::min(speedMin, speedMax)),
                       static_cast<float>(std::max(speedMin, speedMax)));
    // nearbyint rounds in the default mode: to the nearest, halves to even.
    return static_cast<int>(std::nearbyint(speed));
}

void ProgressUpgradeBarMediator::Refresh() {
    const std::shared_ptr<BalanceModel> balance = GDModel->Balance();
    if (!balance) {
        return;
    }
    const float product = balance->GetModuleProgress(ModuleType::FirstShip) *
                          balance->GetModuleProgress(ModuleType::SecondShip) *
                          balance->GetModuleProgress(ModuleType::ThirdShip);
    // A module without upgrade steps has no progress to show (not a number).
    _progress = std::isnan(product) ? 0.0f : std::clamp(product, 0.0f, 1.0f);
    if (View->progressBar) {
        View->progressBar->SetFillAmount(_progress);
    }
    if (View->progressText) {
        View->progressText->SetText(std::to_string(Speed(_progress, View->speedMin, View->speedMax)) + " kn");
    }
}

}  // namespace Game::UI
