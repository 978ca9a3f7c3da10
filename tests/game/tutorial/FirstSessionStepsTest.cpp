// The first-session tutorial's order: which events move it on, and that
// nothing leaves its end.

#include <gtest/gtest.h>

#include <string>

#include "game/tutorial/FirstSessionSteps.h"

namespace tutorial_test {
namespace {

using Game::Tutorial::FirstSessionSteps;
using Game::Tutorial::TutorialStep;

// Events as letters: o the panel is shown, c it closes, t a tap, s skip.
struct StepsCase {
    const char* events;
    TutorialStep end;
    int moves;  // how many events changed the step
};

TEST(FirstSessionSteps, EventsMoveThroughTheStepsInOrder) {
    const StepsCase cases[] = {
        {"", TutorialStep::PointAtCabin, 0},
        {"tc", TutorialStep::PointAtCabin, 0},  // a tap or a close waits for the panel
        {"o", TutorialStep::ExplainUpgrade, 1},
        {"oo", TutorialStep::ExplainUpgrade, 1},
        {"ot", TutorialStep::PointAtVoyage, 2},
        {"oc", TutorialStep::PointAtVoyage, 2},
        {"otoc", TutorialStep::PointAtVoyage, 2},  // the panel again does not go back
        {"ott", TutorialStep::Done, 3},
        {"s", TutorialStep::Done, 1},
        {"os", TutorialStep::Done, 2},
        {"ottsotc", TutorialStep::Done, 3},  // nothing leaves the end
    };
    for (const StepsCase& c : cases) {
        FirstSessionSteps steps;
        int moves = 0;
        for (char event : std::string(c.events)) {
            const bool moved = event == 'o'   ? steps.PanelShown()
                               : event == 'c' ? steps.PanelClosed()
                               : event == 't' ? steps.Tapped()
                                              : steps.Skip();
            moves += moved ? 1 : 0;
        }
        EXPECT_EQ(steps.Step(), c.end) << c.events;
        EXPECT_EQ(moves, c.moves) << c.events;
    }
}

}  // namespace
}  // namespace tutorial_test
