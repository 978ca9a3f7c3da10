#pragma once
// ITrackingAuthorization: the platform's tracking-authorisation interface
// (the prompt that asks the user whether apps may track them, and the
// advertising identifier). One is bound per engine (OutsideServices).

#include <functional>
#include <string>

namespace engine {

// The platform's answer to the prompt.
enum class TrackingStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

class ITrackingAuthorization {
  public:
    // Called on the main thread when the prompt closes, with the answer and
    // the advertising identifier.
    using AnswerHandler = std::function<void(TrackingStatus status, const std::string& identifier)>;

    virtual ~ITrackingAuthorization() = default;

    // Whether this platform has the prompt at all.
    virtual bool PromptAvailable() const = 0;
    // Who hears the answer; replaces the one before.
    virtual void SetDelegate(AnswerHandler handler) = 0;
    virtual void RegisterAppForAdNetworkAttribution() = 0;
    // Shows the prompt; its text is the platform's, its answer goes to the delegate.
    virtual void ShowPrompt() = 0;
    virtual std::string AdvertisingIdentifier() const = 0;
};

}  // namespace engine
