/*
 * Sends tap and drag commands as JSON to the driver and checks the answer, the frames used and the
 * signals the play area gives. A gesture steps the engine itself and is finished when the call
 * returns, so the journal can be read at once. A bad command is answered with its cause and must
 * leave no trace in the input.
 */
#include <gtest/gtest.h>

#include "CatcherFixture.h"
#include "input/driver/PointerGestures.h"

namespace input_test {
namespace {

using Lines = std::vector<std::string>;
using nlohmann::json;

TEST_F(CatcherFixture, DriverTap_PressesAndReleasesOverOneFrame_AndClicks) {
    const int64_t before = engine->GetTime().frameCount;
    const json answer = Core::Input::DriverTap(*engine, json::parse(R"({"cmd":"tap","x":540,"y":960})"));
    EXPECT_EQ(answer, json::parse(R"({"ok":true,"frames":2})"));
    // One frame for the press and one for the release; the count in the answer has to match the
    // engine's own.
    EXPECT_EQ(engine->GetTime().frameCount - before, 2);
    EXPECT_EQ(journal.Take(), (Lines{"down(0)", "up(0)", "click(0)"}));
}

TEST_F(CatcherFixture, DriverDrag_MovesInEvenStepsAndIsNoClick) {
    std::vector<engine::Vec2> dragged;
    // The journal records only kind and id, so a second listener on the drag signal collects the
    // positions.
    engine::Connection seen = Context().Injection().Get<Core::Input::OnDragSignal>()->AddListener(
        [&](const engine::PointerEvent& e) { dragged.push_back(e.position); });
    const json answer = Core::Input::DriverDrag(
        *engine, json::parse(R"({"cmd":"drag","from":[100,500],"to":[500,900],"frames":4})"));
    // Four moves plus one frame each for press and release make 6.
    EXPECT_EQ(answer, json::parse(R"({"ok":true,"frames":6})"));
    EXPECT_EQ(journal.Take(), (Lines{"down(0)", "drag(0)", "drag(0)", "drag(0)", "drag(0)", "up(0)"}));
    // Each axis covers 400 px in 4 steps, so 100 px a step: the first drag is already one step
    // from the start and the last is exactly on the target.
    EXPECT_EQ(dragged, (std::vector<engine::Vec2>{{200, 600}, {300, 700}, {400, 800}, {500, 900}}));
}

TEST_F(CatcherFixture, DriverGestures_BadInputIsAnsweredWithItsCauseAndPressesNothing) {
    struct Case {
        const char* line;
        const char* error;
    };
    // A number in quotes is not converted, and 1e6 itself is refused, so the limit does not belong
    // to the allowed range. For a drag, the message names the end and the index of the bad
    // coordinate.
    const Case cases[] = {
        {R"({"cmd":"tap","x":"540","y":960})", R"(tap "x" must be a number of pixels)"},
        {R"({"cmd":"tap","x":1e9,"y":960})", R"(tap "x" must lie within -1000000 and 1000000 pixels)"},
        {R"({"cmd":"tap","x":540,"y":-1e308})", R"(tap "y" must lie within -1000000 and 1000000 pixels)"},
        {R"({"cmd":"tap","y":960})", R"(tap needs numbers "x" and "y" in pixels)"},
        {R"({"cmd":"drag","from":[1,2,3],"to":[5,5]})",
         R"(drag needs "from" and "to", each [x, y] in pixels)"},
        {R"({"cmd":"drag","from":[1,2]})", R"(drag needs "from" and "to", each [x, y] in pixels)"},
        {R"({"cmd":"drag","from":[1,2],"to":[5,"x"]})", R"(drag "to"[1] must be a number of pixels)"},
        {R"({"cmd":"drag","from":[1e6,2],"to":[5,5]})",
         R"(drag "from"[0] must lie within -1000000 and 1000000 pixels)"},
        {R"({"cmd":"drag","from":[1,2],"to":[5,5],"frames":0})",
         "drag \"frames\" must be a whole number from 1 to 10000"},
        {R"({"cmd":"drag","from":[1,2],"to":[5,5],"frames":2.5})",
         "drag \"frames\" must be a whole number from 1 to 10000"},
        {R"({"cmd":"drag","from":[1,2],"to":[5,5],"frames":10001})",
         "drag \"frames\" must be a whole number from 1 to 10000"},
    };
    for (const Case& c : cases) {
        const json command = json::parse(c.line);
        const json answer = command["cmd"] == "tap" ? Core::Input::DriverTap(*engine, command)
                                                    : Core::Input::DriverDrag(*engine, command);
        EXPECT_EQ(answer, (json{{"ok", false}, {"error", c.error}})) << c.line;
    }
    // A press left pending by a refused command would only show in a later frame, so a few are run
    // before the journal is checked.
    engine->StepFrames(3);
    EXPECT_TRUE(journal.Take().empty());
}

}  // namespace
}  // namespace input_test
