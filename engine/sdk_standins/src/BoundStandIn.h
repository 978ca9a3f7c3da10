#pragma once
// The stand-in a test reaches through the engine: the implementation bound to
// an interface, which must be this stand-in.

#include <cstdio>
#include <cstdlib>

namespace engine {

template <class StandIn, class Interface>
StandIn& BoundStandIn(Interface* bound, const char* what) {
    auto* standIn = dynamic_cast<StandIn*>(bound);
    if (standIn == nullptr) {
        std::fprintf(stderr,
                     "The %s bound to this engine is %s: bind the stand-ins first (BindSdkStandIns)\n", what,
                     bound == nullptr ? "none" : "not the stand-in");
        std::fflush(stderr);
        std::abort();
    }
    return *standIn;
}

}  // namespace engine
