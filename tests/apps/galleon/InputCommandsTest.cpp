// The driver's input commands, in-process on a test engine.

#include <gtest/gtest.h>

#include <vector>

#include "Driver.h"
#include "InputCommands.h"
#include "rawinput/Input.h"
#include "support/TestEngine.h"

namespace {

// Members are built in this order and destroyed in reverse, so the engine exists before the driver
// and commands that refer to it and outlives them both. The tests reach the commands through
// driver.HandleLine, with the same JSON lines a script would send.
struct InputCommandsTest : ::testing::Test {
    testing_support::TestEngine engine;
    galleon::Driver driver{*engine};
    galleon::InputCommands commands{*engine, driver};
    engine::Input& input = engine->Extension<engine::Input>();

    nlohmann::json Send(const std::string& line) { return nlohmann::json::parse(driver.HandleLine(line)); }
};

// The command is answered before any frame runs; its effect appears only with the next Step. The
// second Step releases the key without another command, so one "key" is a full press and release.
TEST_F(InputCommandsTest, Key_IsDownOnTheNextFrameAndUpOnTheOneAfter) {
    EXPECT_EQ(Send(R"({"cmd":"key","code":"M"})")["ok"], true);
    engine->Step();
    EXPECT_TRUE(input.KeyWentDown(engine::Key::M));
    EXPECT_TRUE(input.KeyHeld(engine::Key::M));
    engine->Step();
    EXPECT_TRUE(input.KeyWentUp(engine::Key::M));
    EXPECT_FALSE(input.KeyHeld(engine::Key::M));
}

TEST_F(InputCommandsTest, Pointer_FingersAreTouches_NegativeIdsAreMouseButtons) {
    Send(R"({"cmd":"pointer","action":"down","id":1,"x":100,"y":200})");
    Send(R"({"cmd":"pointer","action":"down","id":-1,"x":30,"y":40})");
    engine->Step();
    // ASSERT rather than EXPECT, because the next lines dereference the touch.
    ASSERT_NE(input.FindTouch(1), nullptr);
    EXPECT_EQ(input.FindTouch(1)->phase, engine::TouchPhase::Began);
    EXPECT_EQ(input.FindTouch(1)->position, engine::Vec2(100, 200));
    EXPECT_TRUE(input.MouseButtonWentDown(engine::MouseButton::Left));
    EXPECT_EQ(input.MousePosition(), engine::Vec2(30, 40));
    Send(R"({"cmd":"pointer","action":"up","id":1,"x":110,"y":200})");
    engine->Step();
    // A lifted finger can still be found in the frame where it ends, with its phase set to Ended.
    EXPECT_EQ(input.FindTouch(1)->phase, engine::TouchPhase::Ended);
}

TEST_F(InputCommandsTest, BadInputCommands_AreErrors) {
    // Each line has a single fault, so the error can have no other cause: no code, an unknown key,
    // no y, a negative id that is no mouse button, an unknown action, an id that is not whole.
    for (const char* line : {R"({"cmd":"key"})", R"({"cmd":"key","code":"NoSuchKey"})",
                             R"({"cmd":"pointer","action":"down","id":0,"x":1})",
                             R"({"cmd":"pointer","action":"down","id":-4,"x":1,"y":1})",
                             R"({"cmd":"pointer","action":"hover","id":0,"x":1,"y":1})",
                             R"({"cmd":"pointer","action":"down","id":0.5,"x":1,"y":1})"}) {
        auto answer = Send(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
}

TEST_F(InputCommandsTest, PointerCoordinateErrors_NameTheCoordinateAndTheBound) {
    struct Case {
        const char* line;
        const char* error;
    };
    // The bound itself is refused, as y = -1000000 shows, so accepted values lie strictly inside
    // it. 1e308 is a valid finite double and fails on range alone, while true fails on type.
    // Comparing the whole answer also proves that it carries no other field.
    for (const Case& c : std::vector<Case>{
             {R"({"cmd":"pointer","action":"down","id":0,"x":1e308,"y":1})",
              R"(pointer "x" must lie within -1000000 and 1000000 pixels)"},
             {R"({"cmd":"pointer","action":"up","id":-1,"x":1,"y":-1000000})",
              R"(pointer "y" must lie within -1000000 and 1000000 pixels)"},
             {R"({"cmd":"pointer","action":"move","id":2,"x":1,"y":true})",
              R"(pointer "y" must be a number of pixels)"},
         }) {
        EXPECT_EQ(Send(c.line), (nlohmann::json{{"ok", false}, {"error", c.error}})) << c.line;
    }
    // A refused command must leave nothing queued: after a frame neither finger 0 nor finger 2
    // exists. The middle case used a mouse id, which has no touch to look for.
    engine->Step();
    EXPECT_EQ(input.FindTouch(0), nullptr);
    EXPECT_EQ(input.FindTouch(2), nullptr);
}

}  // namespace

#include "ClickCommand.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace {

TEST(ClickCommandTest, ClickByPath_TapsTheElementsCentre_ThroughTheEventSystem) {
    testing_support::TestEngine engine;
    engine->Extension<engine::EventSystem>();
    galleon::Driver driver(*engine);
    galleon::ClickCommand click(*engine, driver);
    // Set inside the scene builder so that the handler can be attached once the scene is loaded.
    engine::Button* button = nullptr;
    engine.LoadScene([&](engine::Scene& scene) {
        engine::Node& canvas = scene.CreateRoot("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasHitTester>();
        engine::Node& panel = canvas.AddChild("Panel");
        panel.AddComponent<engine::RectTransform>().SetSizeDelta({1080, 1920});
        engine::Node& node = panel.AddChild("Ok");
        auto& rect = node.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({200, 100});
        rect.SetAnchoredPosition({100, -300});
        node.AddComponent<engine::Image>();
        button = &node.AddComponent<engine::Button>();
    });
    int clicks = 0;
    engine::Connection connection = button->OnClick([&] { ++clicks; });

    auto answer = nlohmann::json::parse(driver.HandleLine(R"({"cmd":"click","path":"Canvas/Panel/Ok"})"));
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    // The tap needs one frame for the press and one for the release, and the click comes with the
    // release. A count of exactly 1 also rules out a doubled click.
    engine->StepFrames(2);
    EXPECT_EQ(clicks, 1);

    // The three ways a path can fail: not given, a missing child under an existing root, and a
    // missing root.
    for (const char* line : {R"({"cmd":"click"})", R"({"cmd":"click","path":"Canvas/Nope"})",
                             R"({"cmd":"click","path":"Nowhere"})"}) {
        EXPECT_EQ(nlohmann::json::parse(driver.HandleLine(line))["ok"], false) << line;
    }
}

}  // namespace
