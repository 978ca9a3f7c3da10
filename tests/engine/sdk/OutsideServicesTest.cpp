/*
 * Checks that asking for an outside service before one is bound ends the process with a message
 * naming what is missing.
 */
#include "sdk/OutsideServices.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/TestEngine.h"

namespace {

struct Unbound {
    const char* service;
    std::function<void(engine::OutsideServices&)> ask;
    const char* message;
};

TEST(OutsideServicesTest, AServiceAskedForBeforeItIsBound_StopsAndNamesIt) {
    const Unbound cases[] = {
        {"analytics", [](engine::OutsideServices& s) { s.Analytics(); }, "No analytics SDK is bound"},
        {"attribution", [](engine::OutsideServices& s) { s.Attribution(); }, "No attribution SDK is bound"},
        {"tracking", [](engine::OutsideServices& s) { s.TrackingAuthorization(); },
         "No tracking-authorisation platform interface is bound"},
    };
    testing_support::TestEngine engine;
    engine::OutsideServices& services = engine::OutsideServices::Of(*engine);
    for (const Unbound& c : cases) {
        SCOPED_TRACE(c.service);
        // The call runs in a child process, so the test goes on to the next case. The message is a
        // pattern searched for in the error output, not the whole text.
        EXPECT_DEATH(c.ask(services), c.message);
    }
}

}  // namespace
