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
    EXPECT_EQ(engine->GetTime().frameCount - before, 2);
    EXPECT_EQ(journal.Take(), (Lines{"down(0)", "up(0)", "click(0)"}));
}

TEST_F(CatcherFixture, DriverDrag_MovesInEvenStepsAndIsNoClick) {
    std::vector<engine::Vec2> dragged;
    engine::Connection seen = Context().Injection().Get<Core::Input::OnDragSignal>()->AddListener(
        [&](const engine::PointerEvent& e) { dragged.push_back(e.position); });
    const json answer = Core::Input::DriverDrag(
        *engine, json::parse(R"({"cmd":"drag","from":[100,500],"to":[500,900],"frames":4})"));
    EXPECT_EQ(answer, json::parse(R"({"ok":true,"frames":6})"));
    EXPECT_EQ(journal.Take(), (Lines{"down(0)", "drag(0)", "drag(0)", "drag(0)", "drag(0)", "up(0)"}));
    EXPECT_EQ(dragged, (std::vector<engine::Vec2>{{200, 600}, {300, 700}, {400, 800}, {500, 900}}));
}

TEST_F(CatcherFixture, DriverGestures_BadInputIsAnsweredAndPressesNothing) {
    const char* bad[] = {
        R"({"cmd":"tap","x":"540","y":960})",
        R"({"cmd":"tap","x":1e9,"y":960})",
        R"({"cmd":"tap","y":960})",
        R"({"cmd":"drag","from":[1,2,3],"to":[5,5]})",
        R"({"cmd":"drag","from":[1,2]})",
        R"({"cmd":"drag","from":[1,2],"to":[5,"x"]})",
        R"({"cmd":"drag","from":[1,2],"to":[5,5],"frames":0})",
        R"({"cmd":"drag","from":[1,2],"to":[5,5],"frames":2.5})",
        R"({"cmd":"drag","from":[1,2],"to":[5,5],"frames":10001})",
    };
    for (const char* line : bad) {
        const json command = json::parse(line);
        const json answer = command["cmd"] == "tap" ? Core::Input::DriverTap(*engine, command)
                                                    : Core::Input::DriverDrag(*engine, command);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
    engine->StepFrames(3);
    EXPECT_TRUE(journal.Take().empty());
}

}  // namespace
}  // namespace input_test
