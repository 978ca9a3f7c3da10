/*
 * Turns elapsed game time into the bar's fill and the icon's place, then ends the voyage once.
 * Registration fixes the start and end times, and each frame is computed from them rather than by
 * adding steps, so uneven frames cause no drift.
 */
#include "game/ui/money/ProgressBarSyncMediator.h"

#include <algorithm>

#include "core/Engine.h"
#include "framework/RandomInt.h"

namespace Game::UI {

void ProgressBarSyncMediator::OnRegister() {
    const double now = View->GetEngine().GetTime().time;
    _timer = now + View->timer;
    _startTime = now;
    if (View->progressBarShip) {
        // Keeps the icon's authored height, as later frames replace only x.
        _shipPosition = View->progressBarShip->AnchoredPosition();
    }
    _frame = View->Frame().Connect([this] { OnFrame(); });
}

// Start 100, end 400 and length 300 give 75 / 300 = 0.25 at time 175; at 450 the clamp to 400
// gives 1.
float ProgressBarSyncMediator::Fraction(double now, double startTime, double endTime, double length) {
    const double clamped = std::clamp(now, endTime - length, endTime);
    return static_cast<float>((clamped - startTime) / (endTime - startTime));
}

void ProgressBarSyncMediator::OnFrame() {
    const double now = View->GetEngine().GetTime().time;
    const float fraction = Fraction(now, _startTime, _timer, View->timer);
    if (View->progressBar) {
        View->progressBar->SetFillAmount(fraction);
    }
    if (now > _timer) {
        EndVoyage();
        return;
    }
    _shipPosition.x = std::clamp(fraction, 0.0f, 1.0f) * View->width;
    if (View->progressBarShip) {
        View->progressBarShip->SetAnchoredPosition(_shipPosition);
    }
}

void ProgressBarSyncMediator::OnRemove() {
    if (_ended) {
        GDModel->Save();
    }
}

void ProgressBarSyncMediator::EndVoyage() {
    // Set before the scene load, because OnRemove relies on it to save again.
    _ended = true;
    engine::Engine& engine = View->GetEngine();
    const int scene = Core::Utilities::RandomInt(engine.RandomStream("Voyage"), BattleScene, SiegeScene);
    // Must precede SetMoney, or the reward would raise a money event.
    GDModel->alertMoneyChange = false;
    GDModel->SetMoney(GDModel->Money() + (scene == SiegeScene ? SiegeReward : BattleReward));
    GDModel->Save();
    CloseWindowSignal->Dispatch(WindowsPackage::WindowLayers::All);
    engine.Scenes().LoadScene(scene);
}

}  // namespace Game::UI
