#pragma once
// STAND-IN for the Facebook SDK's app-events interface. The real SDK cannot
// exist here; this implements the analytics interface the adapter calls
// (IAnalyticsSdk), remembers every call for tests and journals each one to
// "<persistent>/SdkStandIns/facebook.jsonl". Nothing leaves the machine.
//
// Initialisation completes on a later frame, as the real SDK's does: Init
// returns at once and the completion handler runs on the next routine step.
// Bound to an engine at start (BindSdkStandIns); tests reach it through Of.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Engine.h"
#include "sdk/AnalyticsSdk.h"
#include "sdk_standins/StandInJournal.h"

namespace engine {

class FacebookSdkStandIn final : public IAnalyticsSdk {
  public:
    explicit FacebookSdkStandIn(Engine& engine);
    ~FacebookSdkStandIn() override;
    // The stand-in bound to this engine; stops with a message when the bound
    // analytics SDK is another one or none.
    static FacebookSdkStandIn& Of(Engine& engine);

    // --- The SDK's shape ---
    void Init(InitCompleteHandler onInitComplete, HideHandler onHide) override;
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const nlohmann::ordered_json& parameters) override;

    // --- For tests and the journal reader ---
    struct AppEvent {
        std::string name;
        std::optional<float> valueToSum;
        nlohmann::ordered_json parameters;  // an object, or null for none
    };
    const std::vector<AppEvent>& LoggedEvents() const { return _events; }
    int InitCalls() const { return _initCalls; }
    int ActivateAppCalls() const { return _activateCalls; }
    // Makes the next initialisations complete without success, as with no network.
    void SetInitializationFails(bool fails) { _initializationFails = fails; }
    // Facebook's screens cover (false) or uncover (true) the game: calls the hide handler.
    void RaiseHide(bool isGameShown);
    const std::filesystem::path& JournalFile() const { return _journal.File(); }

  private:
    Routine CompleteInit(InitCompleteHandler onInitComplete);

    Engine& _engine;
    StandInJournal _journal;
    bool _initialized = false;
    bool _initializationFails = false;
    HideHandler _onHide;
    std::vector<AppEvent> _events;
    int _initCalls = 0;
    int _activateCalls = 0;
};

}  // namespace engine
