#pragma once
// ProgressBarSyncMediator: runs the voyage from the bar's registration. Every
// frame the bar fills with the elapsed fraction and the ship icon moves with
// it. Once the voyage is over, one of the two scenario scenes (build index 4,
// the battle, or 5, the siege) is picked with equal chance, the reward (1000
// for 4, 3000 for 5) is added without a money event, the game saves, every
// window closes and the picked scene loads.

#include <memory>

#include "WindowsPackage/api/WindowSignals.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "game/model/GameDataModel.h"
#include "game/ui/money/ProgressBarSync.h"
#include "inject/Injector.h"
#include "inject/Mediator.h"
#include "math/Types.h"

namespace Game::UI {

class ProgressBarSyncMediator : public engine::inject::Mediator {
  public:
    static constexpr int BattleScene = 4;
    static constexpr int SiegeScene = 5;
    static constexpr float BattleReward = 1000;
    static constexpr float SiegeReward = 3000;

    engine::Handle<ProgressBarSync> View;
    std::shared_ptr<GameDataModel> GDModel;
    std::shared_ptr<WindowsPackage::CloseWindowSignal> CloseWindowSignal;

    void Inject(engine::inject::Injector& in) { in(View, GDModel, CloseWindowSignal); }
    void OnRegister() override;
    // Once the voyage has ended, saves again as the scene goes: an income
    // tick that fell in the last frame, after the voyage's save, is kept.
    void OnRemove() override;

    // The elapsed fraction of a voyage from start to end, 0..1, at now.
    static float Fraction(double now, double startTime, double endTime, double length);

  private:
    void OnFrame();
    void EndVoyage();

    double _timer = 0;      // when the voyage ends
    double _startTime = 0;  // when it began
    engine::Vec2 _shipPosition{0, 0};
    engine::Connection _frame;
    bool _ended = false;
};

}  // namespace Game::UI
