#pragma once
// UpgradableMediator: an upgradable object's part in the game. It answers a
// tap on the object's collider (IClickReceiver) by focusing it, follows its
// model (bought: markers and unlockables; a new level: its decorations) and
// counts it in the income tick.
//
// Registration, in this order: clickable; listen to FocusAtUpgradableSignal,
// CloseUpgradeUISignal (Unselect) and FormIncomeSignal; subscribe to the
// model's OnUpgrade (AppearEnv) and OnBuy (Buy); the state by the model's
// level; unlockables shown exactly while bought; Unselect. On the object's
// first frame: AppearEnv for every level from 0 to the current one.
//
// A focus of this object flies the idle camera to focusPoint and zooms to
// zoomDistance; when the zoom begins it asks for the upgrade panel
// (OpenWindowSignal), sends its key to the panel and selects itself. A focus
// of another object (FocusAtUpgradableSignal) unselects this one at once; a
// tap focuses the tapped object only. Without a panel bound (no
// IUpgradeUIRequests in the context) no window is asked for, and the rest
// still happens.

#include <memory>

#include "WindowsPackage/api/WindowSignals.h"
#include "camera/IClickReceiver.h"
#include "camera/IIdleCameraBehaviour.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "game/model/BalanceModel.h"
#include "game/model/GameDataModel.h"
#include "game/model/GameDataSignals.h"
#include "game/model/UpgradableSignals.h"
#include "game/world/IUpgradableState.h"
#include "game/world/IUpgradeUIRequests.h"
#include "game/world/UpgradableView.h"
#include "game/world/WorldSignals.h"
#include "inject/Injector.h"
#include "inject/Mediator.h"

namespace Game {

class UpgradableMediator : public engine::inject::Mediator, public Core::Camera::IClickReceiver {
  public:
    engine::Handle<UpgradableView> View;
    std::shared_ptr<Game::GameDataModel> GDModel;
    std::shared_ptr<Game::BalanceModel> BalanceModel;
    std::shared_ptr<WindowsPackage::OpenWindowSignal> OpenWindowSignal;
    std::shared_ptr<Core::Camera::IIdleCameraBehaviour> idleCameraBehaviour;
    std::shared_ptr<SendUpgradableToUISignal> SendUpgradableToUI;
    std::shared_ptr<Game::FocusAtUpgradableSignal> FocusAtUpgradableSignal;
    std::shared_ptr<Game::CloseUpgradeUISignal> CloseUpgradeUISignal;
    std::shared_ptr<Game::FormIncomeSignal> FormIncomeSignal;
    std::shared_ptr<IUpgradeUIRequests> UpgradeUIRequests;  // the interface's; may be absent

    void Inject(engine::inject::Injector& in) {
        in(View, GDModel, BalanceModel, OpenWindowSignal, idleCameraBehaviour, SendUpgradableToUI,
           FocusAtUpgradableSignal, CloseUpgradeUISignal, FormIncomeSignal);
        in.Optional(UpgradeUIRequests);
    }
    void OnRegister() override;
    void OnDisabled() override;

    // --- IClickReceiver ---
    bool clickable() const override { return _clickable; }
    void setClickable(bool value) override { _clickable = value; }
    // Focuses this object only: no signal, so others keep their markers.
    void OnClick() override;

    void FocusAtUpgradable(const UpgradableKey& key);
    // Shows the decorations reached at level; those of exactly that level play their clips.
    void AppearEnv(int level);
    void Buy() { state->Buy(); }
    void Select() { state->Select(); }
    void Unselect() { state->Unselect(); }
    void ToFormIncome();
    void ChangeState(std::unique_ptr<IUpgradableState> next) { state = std::move(next); }

    // --- For the states ---
    void ShowSelection(bool shown);
    void ShowLock(bool shown);
    void ShowUnlockables(bool shown);

    std::unique_ptr<IUpgradableState> state;

  private:
    UpgradableKey Key() const { return View->upgradableScriptable->Key(); }
    // Runs when the camera's zoom on this object begins.
    void OnZoomBegins();

    bool _clickable = false;
    std::shared_ptr<UpgradableModel> _model;
    engine::Connections _links;
    // The camera's zoom may begin after this mediator is gone: its callback checks this first.
    std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

}  // namespace Game
