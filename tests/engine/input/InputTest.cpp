/*
 * Feeds raw key, mouse, touch and text changes into Input and checks what it reports frame by
 * frame. Changes made between frames are collected and become visible only when the engine steps,
 * so a test follows the pattern of change, Step, read. Some results last for one frame only, such
 * as went-down, went-up, deltas, scroll and typed text, while held keys and the mouse position
 * carry over. A missing or an extra Step therefore changes what a test sees.
 */
#include "rawinput/Input.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/Log.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

struct InputTest : ::testing::Test {
    testing_support::TestEngine engine;
    // Taken from the engine, so engine must be declared first.
    Input& input = engine->Extension<Input>();

    // Gathers the three answers about a key or button, in the order held, down, up, so one
    // comparison checks them all.
    struct Press {
        bool held, down, up;
        friend bool operator==(const Press&, const Press&) = default;
    };
    Press KeyState(Key key) const {
        return {input.KeyHeld(key), input.KeyWentDown(key), input.KeyWentUp(key)};
    }
    Press ButtonState(MouseButton b) const {
        return {input.MouseButtonHeld(b), input.MouseButtonWentDown(b), input.MouseButtonWentUp(b)};
    }
    // Gives nullopt when Input knows no touch with this id, which lets a test tell a finished
    // touch that is gone from one still reporting its last phase.
    std::optional<TouchPhase> Phase(int id) const {
        const Touch* touch = input.FindTouch(id);
        return touch != nullptr ? std::optional(touch->phase) : std::nullopt;
    }
};

TEST_F(InputTest, Keys_GoDownHoldAndGoUpOneFrameEach_AndOnlyFromTheNextFrame) {
    input.PressKey(Key::M);
    EXPECT_EQ(KeyState(Key::M), (Press{false, false, false})) << "changes wait for the frame";
    engine->Step();
    EXPECT_EQ(KeyState(Key::M), (Press{true, true, false}));
    engine->Step();
    EXPECT_EQ(KeyState(Key::M), (Press{true, false, false}));
    input.PressKey(Key::M);  // a repeat while held is no new press
    engine->Step();
    EXPECT_EQ(KeyState(Key::M), (Press{true, false, false}));
    input.ReleaseKey(Key::M);
    engine->Step();
    EXPECT_EQ(KeyState(Key::M), (Press{false, false, true}));
    engine->Step();
    EXPECT_EQ(KeyState(Key::M), (Press{false, false, false}));
    EXPECT_EQ(KeyState(Key::N), (Press{false, false, false}));
}

TEST_F(InputTest, PressAndReleaseBeforeOneFrame_ReportsBothInThatFrame) {
    input.PressKey(Key::Escape);
    input.ReleaseKey(Key::Escape);
    input.PressMouseButton(MouseButton::Right);
    input.ReleaseMouseButton(MouseButton::Right);
    engine->Step();
    // Held tells how the frame ended, so it is false, while down and up both report what happened
    // on the way.
    EXPECT_EQ(KeyState(Key::Escape), (Press{false, true, true}));
    EXPECT_EQ(ButtonState(MouseButton::Right), (Press{false, true, true}));
    engine->Step();
    EXPECT_EQ(ButtonState(MouseButton::Right), (Press{false, false, false}));
}

TEST_F(InputTest, KeyNames_RoundTripAndRejectUnknownNames) {
    EXPECT_EQ(KeyFromName("M"), Key::M);
    EXPECT_EQ(KeyFromName("Escape"), Key::Escape);
    EXPECT_EQ(KeyName(Key::Digit1), "Digit1");
    // Names are case-sensitive, and Count only marks the end of the enum, so it is no key name.
    EXPECT_EQ(KeyFromName("m"), std::nullopt);
    EXPECT_EQ(KeyFromName("Count"), std::nullopt);
    EXPECT_EQ(KeyFromName(""), std::nullopt);
    // Walks every value below Count, so a key added to the enum without a name that reads back
    // fails here; the printed k tells which one.
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        const auto key = static_cast<Key>(k);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << k;
    }
}

TEST_F(InputTest, Mouse_PositionDeltaAndScrollArePerFrame) {
    input.MovePointer({10, 20});
    input.MovePointer({30, 50});
    input.Scroll({0, 1});
    input.Scroll({0, 2});
    input.PressMouseButton(MouseButton::Left);
    engine->Step();
    EXPECT_EQ(input.MousePosition(), Vec2(30, 50));
    // The pointer starts at the origin, so the first delta equals the position. Of two moves in
    // one frame the last position counts, whereas scroll steps add up: 1 + 2 = 3.
    EXPECT_EQ(input.MouseDelta(), Vec2(30, 50));
    EXPECT_EQ(input.ScrollDelta(), Vec2(0, 3));
    EXPECT_EQ(ButtonState(MouseButton::Left), (Press{true, true, false}));
    EXPECT_EQ(ButtonState(MouseButton::Middle), (Press{false, false, false}));
    engine->Step();
    EXPECT_EQ(input.MousePosition(), Vec2(30, 50));
    EXPECT_EQ(input.MouseDelta(), Vec2(0, 0));
    EXPECT_EQ(input.ScrollDelta(), Vec2(0, 0));
    EXPECT_EQ(ButtonState(MouseButton::Left), (Press{true, false, false}));
}

TEST_F(InputTest, Touch_GoesThroughItsPhasesWithMovementSinceTheLastFrame) {
    input.TouchDown(0, {100, 100});
    engine->Step();
    // Asserted because the lines below dereference FindTouch(0), which is null for an unknown id.
    ASSERT_EQ(input.TouchCount(), 1u);
    EXPECT_EQ(Phase(0), TouchPhase::Began);
    EXPECT_EQ(input.FindTouch(0)->delta, Vec2(0, 0));
    engine->Step();
    EXPECT_EQ(Phase(0), TouchPhase::Stationary);
    input.TouchMove(0, {110, 100});
    input.TouchMove(0, {115, 90});
    engine->Step();
    EXPECT_EQ(Phase(0), TouchPhase::Moved);
    EXPECT_EQ(input.FindTouch(0)->position, Vec2(115, 90));
    // Measured from the last frame, not from the last move: (115, 90) - (100, 100) = (15, -10).
    EXPECT_EQ(input.FindTouch(0)->delta, Vec2(15, -10));
    engine->Step();
    EXPECT_EQ(Phase(0), TouchPhase::Stationary);
    EXPECT_EQ(input.FindTouch(0)->delta, Vec2(0, 0));
    input.TouchUp(0);
    engine->Step();
    EXPECT_EQ(Phase(0), TouchPhase::Ended);
    // Ended stays readable for one frame; the next one drops the touch.
    engine->Step();
    EXPECT_EQ(input.TouchCount(), 0u);
}

TEST_F(InputTest, QuickTap_IsSeenAsBeganThenEnded_AndTheSameFingerAgainStartsANewTouch) {
    input.TouchDown(1, {5, 5});
    // A touch has a single phase per frame, so a down and up before one Step are spread over two
    // frames, unlike a key, which reports both at once.
    input.TouchUp(1);
    input.TouchDown(2, {7, 7});
    engine->Step();
    EXPECT_EQ(Phase(1), TouchPhase::Began);
    EXPECT_EQ(Phase(2), TouchPhase::Began);
    engine->Step();
    EXPECT_EQ(Phase(1), TouchPhase::Ended);
    EXPECT_EQ(Phase(2), TouchPhase::Stationary);

    input.TouchUp(2);
    // The old touch must end before its id can begin again, so the new Began, with its new
    // position, comes one frame later.
    input.TouchDown(2, {50, 60});
    engine->Step();
    EXPECT_EQ(Phase(2), TouchPhase::Ended);
    EXPECT_EQ(Phase(1), std::nullopt);
    engine->Step();
    EXPECT_EQ(Phase(2), TouchPhase::Began);
    EXPECT_EQ(input.FindTouch(2)->position, Vec2(50, 60));
}

TEST_F(InputTest, PointerPosition_IsTheFirstTouchWhileAFingerIsDown_ElseTheMouse) {
    input.MovePointer({1, 2});
    input.TouchDown(3, {30, 40});
    // Id 0 goes down after id 3, so the position expected below shows that the first finger down
    // counts, not the lowest id.
    input.TouchDown(0, {5, 6});
    engine->Step();
    EXPECT_EQ(input.PointerPosition(), Vec2(30, 40));
    input.TouchUp(3);
    input.TouchUp(0);
    // Two frames: one in which the touches report Ended and one in which they are gone, so the
    // mouse position applies again.
    engine->StepFrames(2);
    EXPECT_EQ(input.PointerPosition(), Vec2(1, 2));
}

TEST_F(InputTest, ReleaseAll_ReleasesKeysAndButtonsAndCancelsTouches) {
    input.PressKey(Key::A);
    input.PressMouseButton(MouseButton::Left);
    input.TouchDown(0, {1, 1});
    engine->Step();
    input.ReleaseAll();
    engine->Step();
    EXPECT_EQ(KeyState(Key::A), (Press{false, false, true}));
    EXPECT_EQ(ButtonState(MouseButton::Left), (Press{false, false, true}));
    // Cancelled rather than Ended, so a reader can tell an interrupted touch from a lifted finger.
    EXPECT_EQ(Phase(0), TouchPhase::Cancelled);
}

TEST_F(InputTest, TypedText_IsCollectedForOneFrame) {
    input.TypeText("12");
    input.TypeText("é");
    engine->Step();
    EXPECT_EQ(input.TypedText(), "12é");
    engine->Step();
    EXPECT_EQ(input.TypedText(), "");
}

TEST_F(InputTest, TypedText_ThatIsNotWellFormedUtf8_IsRefusedWhole) {
    CaptureLog log;
    // The first text begins with a plain letter, yet not even that letter may reach TypedText,
    // because a text is refused as a whole.
    for (const char* bad : {"a\xC0\xAF", "\xED\xA0\x80", "\xE2\x82", "\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(input.TypeText(bad)) << testing::PrintToString(bad);
    }
    EXPECT_TRUE(input.TypeText("ok"));
    engine->Step();
    EXPECT_EQ(input.TypedText(), "ok");
    // One warning for each of the five refused texts, and none for "ok".
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 5u);
    EXPECT_TRUE(log.ContainsPart("not well-formed UTF-8"));
}

TEST_F(InputTest, PollListenersRunFirst_AndLaterInputListenersSeeTheNewFrame) {
    // Pressed from inside the frame, the key already counts in that same frame, whereas a press
    // between steps waits for the next one.
    Connection poll = input.OnPoll([](Input& in) { in.PressKey(Key::Space); });
    std::vector<bool> seen;
    Connection reader =
        engine->OnPhase(FramePhase::Input, [&] { seen.push_back(input.KeyWentDown(Key::Space)); });
    engine->Step();
    EXPECT_TRUE(input.KeyWentDown(Key::Space));
    EXPECT_EQ(seen, (std::vector<bool>{true}));
}

}  // namespace
