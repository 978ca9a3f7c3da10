// The money counter: the saved money on show, the income tick every 20 s
// while it is open, the M key, and no tap that closes it.

#include <gtest/gtest.h>

#include "GameScreen.h"
#include "rawinput/Input.h"

namespace {

using ui_test::GameScreen;

TEST(MoneyCounterTest, ShowsTheSavedMoney_ThenPaysTheBaseIncomeEvery20Seconds) {
    GameScreen screen;
    screen.WriteSave(12345);
    screen.Boot();
    ASSERT_EQ(screen.Shown("UI"), "MoneyCounterUIView");
    EXPECT_EQ(screen.Counter().moneyText->GetText(), "12.34K");

    // The routine's period runs from the counter's registration, near the
    // start of the game scene: the first tick falls before 20 s from now.
    const float before = screen.Data().Money();
    screen.Seconds(60);
    EXPECT_EQ(screen.Data().Money(), before + 90) << "three ticks with nothing bought";
    EXPECT_EQ(screen.Counter().moneyText->GetText(), "12.43K");
}

TEST(MoneyCounterTest, TheMKeyAdds100_AndTheCounterShowsItAtOnce) {
    GameScreen screen;
    screen.WriteSave(900);
    screen.Boot();
    auto& input = screen.engine->Extension<engine::Input>();
    input.PressKey(engine::Key::M);
    screen.engine->Step();
    EXPECT_EQ(screen.Data().Money(), 1000);
    EXPECT_EQ(screen.Counter().moneyText->GetText(), "1K");
    input.ReleaseKey(engine::Key::M);
    screen.engine->StepFrames(3);
    EXPECT_EQ(screen.Data().Money(), 1000) << "a held key adds once";
}

// The counter's layer has no overlay behind it: taps anywhere on the screen,
// with the counter's own rectangle among them, leave it open and paying.
TEST(MoneyCounterTest, NoTapClosesTheCounter_AndTheIncomeGoesOn) {
    GameScreen screen;
    screen.WriteSave(0);
    screen.Boot();
    for (engine::Vec2 point : {engine::Vec2{540, 960}, engine::Vec2{20, 20}, engine::Vec2{1060, 1900},
                               engine::Vec2{540, 1850}, engine::Vec2{540, 300}}) {
        screen.Tap(point);
        screen.Seconds(1.2);  // past any tap delay
    }
    screen.TapOn(screen.Counter().GetNode());
    screen.Seconds(1.2);
    EXPECT_EQ(screen.Shown("UI"), "MoneyCounterUIView");
    const float before = screen.Data().Money();
    screen.Seconds(20);
    EXPECT_EQ(screen.Data().Money(), before + 30);
}

}  // namespace
