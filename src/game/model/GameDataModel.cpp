/*
 * Holds the player's money, ship level and loaded upgrade levels, and moves them to and from the
 * save service. Init collects the definitions, subscribes to its events, loads, and starts the
 * periodic save; Deconstruct undoes the subscriptions and the routine. Levels are matched to
 * definitions by index throughout, so the sorted definition list has to be ready before loading.
 * Once a balance model exists, Progress takes the current levels from it, and the loaded levels
 * serve only as a fallback.
 */
#include "game/model/GameDataModel.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/Log.h"
#include "game/model/BalanceModel.h"
#include "game/model/UpgradableScriptableAssets.h"

namespace Game {

// The field is set before the dispatch, so a listener that calls Money() gets the new value. With
// alertMoneyChange off the money changes silently.
void GameDataModel::SetMoney(float value) {
    _money = value;
    if (alertMoneyChange) {
        _onMoneyChange.Dispatch(_money);
    }
}

void GameDataModel::Init() {
    // Emptied first because the list is filled by appending; a second Init would otherwise hold
    // every definition twice.
    UpgradableScriptableList.clear();
    InitUpgradableScriptablesList();
    // Dropping the earlier subscriptions keeps a repeated Init from handling one event twice,
    // which would add a cheat's amount two times.
    _subscriptions.Clear();
    if (EventsProvider) {
        _subscriptions += EventsProvider->OnApplicationQuitEvent([this] { Save(); });
    }
    if (SaveService) {
        _subscriptions += SaveService->OnSaveAll([this] { Save(); });
    }
    if (ChangeMoneySignal) {
        _subscriptions += ChangeMoneySignal->AddListener([this](float amount) { CheatChangeMoney(amount); });
    }
    if (GameResetSignal) {
        _subscriptions += GameResetSignal->AddListener([this] { CheatResetProgress(); });
    }
    if (GainIncomeSignal) {
        _subscriptions += GainIncomeSignal->AddListener([this] { GainIncome(); });
    }
    Load(false);
    // Set before the dispatch below, so listeners to the load's completion already see the model
    // as loaded.
    IsLoaded = true;
    StartPeriodicSave();
    _onLoadComplete.Dispatch(*this);
}

void GameDataModel::Deconstruct() {
    _subscriptions.Clear();
    if (Routines && _periodicSave.IsValid()) {
        Routines->StopRoutine(_periodicSave);
    }
    _periodicSave = {};
    // Expires the weak pointer held by SaveEvery, so a routine that still wakes ends without
    // touching this model.
    _alive.reset();
}

void GameDataModel::StartPeriodicSave() {
    const int seconds = Engine ? Engine->Settings().GetInt(AutosavePeriodSetting, DefaultAutosavePeriod)
                               : DefaultAutosavePeriod;
    // A period of zero or less turns autosave off, and a routine already running is kept rather
    // than joined by a second one.
    if (!Routines || seconds <= 0 || _periodicSave.IsValid()) {
        return;
    }
    _periodicSave = Routines->StartRoutine(SaveEvery(this, _alive, seconds));
}

// Real time, so that a faster game clock does not write more often.
engine::Routine GameDataModel::SaveEvery(GameDataModel* model, std::weak_ptr<const void> alive,
                                         double seconds) {
    while (true) {
        co_await engine::WaitRealSeconds{seconds};
        // Checked after each wait and before the raw pointer is used, because the model may have
        // gone while the routine slept.
        if (alive.expired()) {
            co_return;
        }
        model->SaveIfChanged();
    }
}

void GameDataModel::InitUpgradableScriptablesList() {
    if (Engine) {
        const auto& all = Engine->Extension<UpgradableScriptableAssets>().LoadAll();
        UpgradableScriptableList.insert(UpgradableScriptableList.end(), all.begin(), all.end());
    }
    // Stable, so definitions of the same type keep the order they were loaded in. That order
    // decides which saved level belongs to which definition.
    std::stable_sort(UpgradableScriptableList.begin(), UpgradableScriptableList.end(),
                     [](const UpgradableDefinition& a, const UpgradableDefinition& b) {
                         return a->upgradableClass.type < b->upgradableClass.type;
                     });
}

void GameDataModel::Load(bool def) {
    if (!def && SaveService) {
        std::optional<SaveClass> save;
        if (SaveService->TryToLoad(SaveKey, save, false, SaveExtension) && save) {
            TakeSave(*save);
            // Taken after the values were brought into range, so the periodic save writes nothing
            // until the progress differs from what was loaded.
            _savedProgress = engine::WriteJson(Progress());
            return;
        }
    }
    LoadDefaults();
}

// A save is outside data: each value is brought into the range the game can
// show and play with.
void GameDataModel::TakeSave(const SaveClass& save) {
    float money = save.savedMoney;
    if (!std::isfinite(money)) {
        engine::Log::Warning("Saved money " + std::to_string(money) + " isn't a number the game can use");
        // Not-a-number becomes 0, while an infinity becomes the largest finite float of the same
        // sign.
        money = std::isnan(money) ? 0.0f : std::copysign(FLT_MAX, money);
    }
    SetMoney(money);
    // Missing entries (a shorter or absent array) take the definition's
    // authored starting level.
    const std::vector<int> saved = save.upgradableLevelsVal.value_or(std::vector<int>{});
    std::vector<int> levels;
    levels.reserve(UpgradableScriptableList.size());
    for (size_t i = 0; i < UpgradableScriptableList.size(); ++i) {
        const UpgradableScriptable& definition = *UpgradableScriptableList[i];
        // With MaxLevel 5 a saved 9 becomes 5 and a saved -2 becomes 0. The inner max keeps the
        // upper bound from falling below the lower one, which std::clamp does not allow.
        levels.push_back(i < saved.size() ? std::clamp(saved[i], 0, std::max(definition.MaxLevel, 0))
                                          : definition.CurrentLevel);
    }
    loadedUpgradableLevels = std::move(levels);
    ShipLevel = std::clamp(save.shipLevel, 0, HighestShipLevel);
}

void GameDataModel::LoadDefaults() {
    SetMoney(StartingMoney);
    ShipLevel = 0;
    std::vector<int> levels;
    levels.reserve(UpgradableScriptableList.size());
    for (const auto& definition : UpgradableScriptableList) {
        levels.push_back(definition->CurrentLevel);
    }
    loadedUpgradableLevels = std::move(levels);
}

// Takes each level from the first source that has it: the balance model, the loaded levels, then
// the authored level. Keys and levels are added together, one of each per definition, so the two
// arrays stay parallel.
SaveClass GameDataModel::Progress() const {
    SaveClass save;
    save.savedMoney = Money();
    save.shipLevel = ShipLevel;
    std::vector<UpgradableClass> keys;
    std::vector<int> levels;
    const std::shared_ptr<Game::BalanceModel> balance = Balance();
    for (size_t i = 0; i < UpgradableScriptableList.size(); ++i) {
        const UpgradableDefinition& definition = UpgradableScriptableList[i];
        keys.push_back(definition->upgradableClass);
        std::shared_ptr<UpgradableModel> model =
            balance ? balance->UpgradableModels.Find(definition->Key()) : nullptr;
        if (model) {
            levels.push_back(model->currentLevel);
        } else if (loadedUpgradableLevels && i < loadedUpgradableLevels->size()) {
            // No balance built yet: the levels stand as they were loaded.
            levels.push_back((*loadedUpgradableLevels)[i]);
        } else {
            levels.push_back(definition->CurrentLevel);
        }
    }
    save.upgradableLevelsKey = std::move(keys);
    save.upgradableLevelsVal = std::move(levels);
    return save;
}

void GameDataModel::Save() {
    Write(engine::WriteJson(Progress()));
}

// Compares the serialised text, so a change in any saved value counts, and one that was undone
// since the last write does not.
void GameDataModel::SaveIfChanged() {
    std::string text = engine::WriteJson(Progress());
    if (text != _savedProgress) {
        Write(std::move(text));
    }
}

// A refused or failed write counts as written too: the next change tries
// again, and a switched-off service is not asked every period.
void GameDataModel::Write(std::string text) {
    if (SaveService) {
        SaveService->SaveText(text, SaveKey, SaveExtension);
        _savedProgress = std::move(text);
    }
}

void GameDataModel::GainIncome() {
    // The income has to be paid before the next line puts it back to the base value.
    SetMoney(Money() + CurrentIncome());
    SetCurrentIncome(BaseIncome);
}

void GameDataModel::CheatChangeMoney(float amount) {
    // Zero and not-a-number both empty the purse; other amounts are added, so a negative one takes
    // money away.
    if (amount == 0 || std::isnan(amount)) {
        SetMoney(0);
    } else {
        SetMoney(Money() + amount);
    }
}

void GameDataModel::CheatResetProgress() {
    // The order matters: the balance is rebuilt from the default levels just loaded, and only then
    // saved. Progress prefers the balance's levels, so saving before the rebuild would write the
    // old ones back.
    Load(true);
    if (auto balance = Balance()) {
        balance->Init();
    }
    Save();
}

}  // namespace Game
