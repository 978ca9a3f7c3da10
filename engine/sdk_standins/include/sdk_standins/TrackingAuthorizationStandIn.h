#pragma once
// STAND-IN for the platform's tracking-authorisation interface (the prompt
// that asks whether apps may track the user). The platform interface cannot
// exist here; this implements ITrackingAuthorization as a platform without
// the prompt would: the prompt is unavailable and there is no advertising
// identifier (all zeros, as platforms report it when tracking is not
// allowed). It remembers what it was asked, logs each call and journals it to
// "<persistent>/SdkStandIns/tracking.jsonl".
//
// Tests may make the prompt available and close it with an answer. Bound to
// an engine at start (BindSdkStandIns); tests reach it through Of.

#include <string>
#include <vector>

#include "core/Engine.h"
#include "sdk/TrackingAuthorization.h"
#include "sdk_standins/StandInJournal.h"

namespace engine {

class TrackingAuthorizationStandIn final : public ITrackingAuthorization {
  public:
    static constexpr const char* NoIdentifier = "00000000-0000-0000-0000-000000000000";

    explicit TrackingAuthorizationStandIn(Engine& engine);
    // The stand-in bound to this engine; stops with a message when the bound
    // interface is another one or none.
    static TrackingAuthorizationStandIn& Of(Engine& engine);

    // --- The platform's shape ---
    bool PromptAvailable() const override { return _promptAvailable; }
    void SetDelegate(AnswerHandler handler) override { _delegate = std::move(handler); }
    void RegisterAppForAdNetworkAttribution() override;
    // Records the request; the stand-in never answers by itself.
    void ShowPrompt() override;
    std::string AdvertisingIdentifier() const override { return NoIdentifier; }

    // --- For tests ---
    void SetPromptAvailable(bool available) { _promptAvailable = available; }
    // The user closing the prompt with an answer: tells the delegate, if any.
    void Answer(TrackingStatus status);
    // What the platform was asked, in order ("RegisterAppForAdNetworkAttribution", "ShowPrompt").
    const std::vector<std::string>& Calls() const { return _calls; }
    const std::filesystem::path& JournalFile() const { return _journal.File(); }

  private:
    void Record(const char* call);

    StandInJournal _journal;
    AnswerHandler _delegate;
    bool _promptAvailable = false;
    std::vector<std::string> _calls;
};

}  // namespace engine
