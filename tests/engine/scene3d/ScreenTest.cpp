/*
 * Checks the screen size and the safe area kept with it, on an engine that has no window. The size
 * is set by hand, and the tests watch whether the safe area follows.
 */
#include "scene3d/Screen.h"

#include <gtest/gtest.h>

#include "support/TestEngine.h"

using namespace engine;

TEST(ScreenTest, HeadlessDefault_IsPortraitPhoneWithWholeScreenSafe) {
    testing_support::TestEngine engine;
    Screen& screen = engine->Extension<Screen>();
    EXPECT_EQ(screen.Width(), 1080);
    EXPECT_EQ(screen.Height(), 1920);
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 1080, 1920}));
    EXPECT_FLOAT_EQ(screen.Aspect(), 1080.0f / 1920.0f);
    EXPECT_EQ(&screen, &engine->Extension<Screen>());
}

TEST(ScreenTest, SetSize_MovesWholeScreenSafeAreaButKeepsAnInsetOne) {
    testing_support::TestEngine engine;
    Screen& screen = engine->Extension<Screen>();
    screen.SetSize(1920, 1080);
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 1920, 1080}));
    // No longer the whole screen, so it stays as set even when the new size is smaller.
    screen.SetSafeArea({0, 40, 1920, 1000});
    screen.SetSize(800, 600);
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 40, 1920, 1000}));
    // A height of zero cannot be divided by, so the aspect falls back to 1.
    screen.SetSize(0, 0);
    EXPECT_FLOAT_EQ(screen.Aspect(), 1.0f);
}
