/*
 * Records platform requests through one helper, which feeds the call list, the journal and the run
 * log. Showing the prompt does no more than that, so the delegate hears nothing until Answer is
 * called.
 */
#include "sdk_standins/TrackingAuthorizationStandIn.h"

#include "BoundStandIn.h"
#include "core/EnumName.h"
#include "core/Log.h"
#include "sdk/OutsideServices.h"

namespace engine {

TrackingAuthorizationStandIn::TrackingAuthorizationStandIn(Engine& engine)
    : _journal(engine, "tracking.jsonl") {}

TrackingAuthorizationStandIn& TrackingAuthorizationStandIn::Of(Engine& engine) {
    return BoundStandIn<TrackingAuthorizationStandIn>(OutsideServices::Of(engine).FindTrackingAuthorization(),
                                                      "tracking-authorisation platform interface");
}

void TrackingAuthorizationStandIn::Record(const char* call) {
    _calls.emplace_back(call);
    _journal.Append({{"call", call}, {"promptAvailable", _promptAvailable}});
    Log::Info(std::string("Tracking-authorisation stand-in: ") + call +
              (_promptAvailable ? "" : " (no tracking prompt on this platform)"));
}

void TrackingAuthorizationStandIn::RegisterAppForAdNetworkAttribution() {
    Record("RegisterAppForAdNetworkAttribution");
}

void TrackingAuthorizationStandIn::ShowPrompt() {
    Record("ShowPrompt");
}

// The answer is journaled before the delegate runs, so its entry precedes those of calls the
// delegate makes. It is not added to Calls, and NoIdentifier is passed whatever the status,
// Authorized included.
void TrackingAuthorizationStandIn::Answer(TrackingStatus status) {
    _journal.Append({{"call", "Answer"}, {"status", EnumName(status)}});
    if (_delegate) {
        _delegate(status, NoIdentifier);
    }
}

}  // namespace engine
