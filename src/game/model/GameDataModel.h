#pragma once
// GameDataModel: the player's progress: money, the income accumulator paid
// out at each income tick, the ship's form, the ordered definition list and
// the levels loaded from the save file "SaveData.data". The game context
// binds one per load of the game scene; Init runs once per instance.
//
// The income tick: on FormIncomeSignal every active bought upgradable
// multiplies CurrentIncome (30 at rest) by its income; on GainIncomeSignal
// GainIncome adds CurrentIncome to Money and sets it back to 30.
//
// Progress is written on application quit, at the end of a voyage, on
// reset and on the save service's save-all (focus loss, pause), never by
// buying itself. A game ended without a quit (a phone closing it in the
// background, a crash, a killed process) so loses at most the last period of
// play: every AutosavePeriodSetting seconds of real time (60 unless stored;
// 0 or less: never) the progress is written if it differs from what this
// model last wrote or loaded. When a newer model replaces this one, its
// Deconstruct drops every subscription and its periodic save, so a replaced
// model never saves or answers a signal again.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Engine.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "core/Routine.h"
#include "framework/Model.h"
#include "framework/engine_events/IEngineEventsProvider.h"
#include "framework/routines/IRoutineProvider.h"
#include "framework/save/ISaveService.h"
#include "game/model/GameDataSignals.h"
#include "game/model/SaveClass.h"
#include "game/model/UpgradableScriptable.h"
#include "inject/Injector.h"
#include "scene3d/Camera.h"

namespace Game {

class BalanceModel;

class GameDataModel : public Core::Model {
  public:
    static constexpr float BaseIncome = 30.0f;
    static constexpr float StartingMoney = 10000.0f;
    static constexpr std::string_view SaveKey = "SaveData";
    static constexpr std::string_view SaveExtension = ".data";
    static constexpr int HighestShipLevel = 2;
    static constexpr std::string_view AutosavePeriodSetting = "@autosave_period_seconds";
    static constexpr int DefaultAutosavePeriod = 60;

    std::shared_ptr<Core::Saves::ISaveService> SaveService;
    std::shared_ptr<Core::Utilities::IEngineEventsProvider> EventsProvider;
    std::shared_ptr<Core::Utilities::IRoutineProvider> Routines;  // runs the periodic save
    std::shared_ptr<Game::GameResetSignal> GameResetSignal;
    std::shared_ptr<Game::ChangeMoneySignal> ChangeMoneySignal;
    std::shared_ptr<Game::GainIncomeSignal> GainIncomeSignal;
    std::shared_ptr<engine::Engine> Engine;  // for the definitions in its resources

    void Inject(engine::inject::Injector& in) {
        in(SaveService, EventsProvider, Routines, GameResetSignal, ChangeMoneySignal, GainIncomeSignal,
           Engine);
    }
    void Deconstruct();

    float Money() const { return _money; }
    // Stores the value, then raises OnMoneyChange with it while
    // alertMoneyChange is true (also when the value did not change).
    void SetMoney(float value);
    float CurrentIncome() const { return _currentIncome; }
    void SetCurrentIncome(float value) { _currentIncome = value; }

    bool alertMoneyChange = true;
    bool IsLoaded = false;
    std::vector<UpgradableDefinition> UpgradableScriptableList;
    // One level per definition, in list order, once loaded or reset.
    std::optional<std::vector<int>> loadedUpgradableLevels;
    int ShipLevel = 0;
    engine::Handle<engine::Camera> currentCamera;  // not saved

    [[nodiscard]] engine::Connection OnMoneyChange(std::function<void(float)> listener) {
        return _onMoneyChange.Connect(std::move(listener));
    }
    [[nodiscard]] engine::Connection OnLoadComplete(std::function<void(GameDataModel&)> listener) {
        return _onLoadComplete.Connect(std::move(listener));
    }

    void Init();
    // The definitions of the resource folder "ScriptableObjects", stably
    // sorted by upgradable type.
    void InitUpgradableScriptablesList();
    // The saved progress, or the defaults when def is true or nothing can
    // be loaded.
    void Load(bool def);
    void Save();
    // Save, when the progress differs from what was last written or loaded.
    void SaveIfChanged();
    void GainIncome();
    void CheatChangeMoney(float amount);
    void CheatResetProgress();

    // The balance model made for this one saves levels from. It introduces
    // itself when it is made (it holds this model, so this one holds it
    // weakly); null before that and once it is gone.
    std::shared_ptr<Game::BalanceModel> Balance() const { return _balance.lock(); }
    void SetBalanceModel(std::weak_ptr<Game::BalanceModel> balance) { _balance = std::move(balance); }

  private:
    void LoadDefaults();
    void TakeSave(const SaveClass& save);
    // The record Save writes, from the balance's levels once it is built.
    SaveClass Progress() const;
    void Write(std::string text);
    void StartPeriodicSave();
    static engine::Routine SaveEvery(GameDataModel* model, std::weak_ptr<const void> alive, double seconds);

    float _money = 0;
    float _currentIncome = BaseIncome;
    std::weak_ptr<Game::BalanceModel> _balance;
    engine::Event<float> _onMoneyChange;
    engine::Event<GameDataModel&> _onLoadComplete;
    engine::Connections _subscriptions;
    // The JSON text last written or loaded, to tell whether the progress changed.
    std::string _savedProgress;
    engine::RoutineHandle _periodicSave;
    std::shared_ptr<const void> _alive = std::make_shared<char>(0);
};

}  // namespace Game
