/*
 * Connects an upgradable's view to its model, the camera and the upgrade panel. A focus, whether
 * by tap or by signal, takes one path: the camera zooms, and the object is selected only once the
 * zoom begins. What selecting, unselecting and buying show is left to the current state object,
 * which calls back into the Show methods here; a purchase swaps that object for the next.
 */
#include "game/world/UpgradableMediator.h"

#include "camera/ClickReceivers.h"
#include "core/Log.h"
#include "game/world/UpgradableStates.h"
#include "scene3d/Animation.h"

namespace Game {

namespace {
void Show(const engine::Handle<engine::Node>& node, bool shown) {
    if (engine::Node* target = node.Get()) {
        target->SetActive(shown);
    }
}
}  // namespace

void UpgradableMediator::OnRegister() {
    _clickable = true;
    _links += View->GetEngine().Extension<Core::Camera::ClickReceivers>().Register(View->GetNode(), *this);

    _links +=
        FocusAtUpgradableSignal->AddListener([this](const UpgradableKey& key) { FocusAtUpgradable(key); });
    _links += CloseUpgradeUISignal->AddListener([this] { Unselect(); });
    _links += FormIncomeSignal->AddListener([this] { ToFormIncome(); });

    // The throwing lookup comes first, so the pointer from Find can be used below without a null
    // check.
    BalanceModel->UpgradableModels.At(Key());  // throws, naming the fault, for a key no definition holds
    _model = BalanceModel->UpgradableModels.Find(Key());
    _links += _model->OnUpgrade([this](int level) { AppearEnv(level); });
    _links += _model->OnBuy([this] { Buy(); });

    // The state must be set before Unselect below, which goes through it to put the marker and the
    // lock right.
    if (_model->currentLevel <= 0) {
        state = std::make_unique<UnboughtUpgradableState>(*this);
    } else {
        state = std::make_unique<BoughtUpgradableState>(*this);
    }
    ShowUnlockables(_model->IsBought());
    Unselect();

    // Waits for the first frame, by which time UpgradableEnvManager has filled the decoration
    // list. Going through each level, not just the current one, lets earlier decorations play
    // their clips too: at level 2, those of appearLevel 0, 1 and 2 do.
    _links += View->OnFirstFrame([this] {
        const int current = _model->currentLevel;
        for (int level = 0; level <= current; ++level) {
            AppearEnv(level);
        }
    });
}

void UpgradableMediator::OnDisabled() {
    // Decorations of level 0 stay shown; later ones are hidden before the list is emptied, since
    // afterwards they could no longer be reached from here.
    for (const auto& env : View->upgradableEnv) {
        if (UpgradableEnvParentView* decoration = env.Get();
            decoration != nullptr && decoration->appearLevel > 0) {
            decoration->GetNode().SetActive(false);
        }
    }
    View->upgradableEnv.clear();
}

void UpgradableMediator::OnClick() {
    FocusAtUpgradable(Key());
}

void UpgradableMediator::FocusAtUpgradable(const UpgradableKey& key) {
    if (key != Key()) {
        Unselect();
        return;
    }
    engine::Node* point = View->focusPoint.Get();
    // An object authored without a focus point is looked at itself.
    const engine::Node& target = point != nullptr ? *point : View->GetNode();
    idleCameraBehaviour->Zoom(target, View->zoomDistance, [this, alive = std::weak_ptr<char>(_alive)] {
        if (!alive.expired()) {
            OnZoomBegins();
        }
    });
}

void UpgradableMediator::OnZoomBegins() {
    if (UpgradeUIRequests) {
        OpenWindowSignal->Dispatch(UpgradeUIRequests->NewRequest());
    } else {
        engine::Log::Warning("No upgrade panel to open for " + View->GetNode().Name() +
                             ": nothing in the game context makes its request (IUpgradeUIRequests)");
    }
    SendUpgradableToUI->Dispatch(Key());
    Select();
}

void UpgradableMediator::AppearEnv(int level) {
    for (const auto& env : View->upgradableEnv) {
        UpgradableEnvParentView* decoration = env.Get();
        if (decoration == nullptr) {
            continue;
        }
        // Nothing is hidden here, so a lower level leaves shown decorations as they are. At level
        // 3 a decoration of appearLevel 2 is shown without playing, while one of appearLevel 3
        // also plays.
        if (level >= decoration->appearLevel) {
            decoration->GetNode().SetActive(true);
        }
        if (level == decoration->appearLevel) {
            if (auto* animation = decoration->GetNode().GetComponent<engine::Animation>()) {
                for (const auto& clip : animation->Clips()) {
                    animation->Play(clip->name);
                }
            }
        }
    }
}

void UpgradableMediator::ToFormIncome() {
    if (!View->GetNode().ActiveInHierarchy() || !_model->IsBought()) {
        return;
    }
    engine::Log::Info(View->GetNode().Name());
    // Each bought, active object multiplies the running income, so factors 2 and 3 together turn
    // 10 into 60.
    GDModel->SetCurrentIncome(GDModel->CurrentIncome() * _model->currentIncome);
}

void UpgradableMediator::ShowSelection(bool shown) {
    Show(View->selectionSprite, shown);
    // Recorded on the view even when there is no selection sprite, because NewestSelected reads it
    // from there.
    View->SetSelected(shown);
}

void UpgradableMediator::ShowLock(bool shown) {
    Show(View->lockSprite, shown);
}

void UpgradableMediator::ShowUnlockables(bool shown) {
    for (const auto& node : View->unlockableEnv) {
        Show(node, shown);
    }
}

}  // namespace Game
