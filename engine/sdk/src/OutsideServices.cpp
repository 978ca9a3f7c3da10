/*
 * Holds the three service bindings and hands them out by reference. Each Bind overload takes
 * ownership, and each accessor goes through one shared check that ends the process when its
 * pointer is empty, so callers need no null test of their own.
 */
#include "sdk/OutsideServices.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
template <class T>
T& Bound(const std::unique_ptr<T>& service, const char* what) {
    if (!service) {
        std::fprintf(stderr,
                     "No %s is bound to this engine: bind one at start with OutsideServices::Bind "
                     "(the application binds a real SDK or the stand-ins)\n",
                     what);
        // abort need not flush open streams, so the message is pushed out first.
        std::fflush(stderr);
        std::abort();
    }
    return *service;
}
}  // namespace

void OutsideServices::Bind(std::unique_ptr<IAnalyticsSdk> analytics) {
    // The assignment destroys an earlier binding, so a reference handed out for it dangles from
    // here on.
    _analytics = std::move(analytics);
}

void OutsideServices::Bind(std::unique_ptr<IAttributionSdk> attribution) {
    _attribution = std::move(attribution);
}

void OutsideServices::Bind(std::unique_ptr<ITrackingAuthorization> trackingAuthorization) {
    _trackingAuthorization = std::move(trackingAuthorization);
}

IAnalyticsSdk& OutsideServices::Analytics() const {
    return Bound(_analytics, "analytics SDK");
}

IAttributionSdk& OutsideServices::Attribution() const {
    return Bound(_attribution, "attribution SDK");
}

ITrackingAuthorization& OutsideServices::TrackingAuthorization() const {
    return Bound(_trackingAuthorization, "tracking-authorisation platform interface");
}

}  // namespace engine
