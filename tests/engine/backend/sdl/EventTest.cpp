// The window's events as the engine sees them: pushed into SDL's queue as the
// desktop would send them, read in the next frame's input phase.

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "WindowFixture.h"
#include "core/Engine.h"
#include "rawinput/Input.h"
#include "scene3d/Screen.h"

using namespace engine;
using backend_test::WindowTest;

namespace {

class EventTest : public WindowTest {
  protected:
    Input& In() { return engine->Extension<Input>(); }

    // SDL copies the event into its queue, so a local one is enough. SDL_PushEvent returns 1 when
    // the event was queued, 0 when a filter dropped it and a negative number on failure.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void PushKey(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        event.key.repeat = repeat;
        Push(event);
    }
    // Motion and button events are different members of the SDL_Event union, so the position has
    // to be written to the one that belongs to the type.
    void PushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.which = which;
        } else {
            event.button.x = x;
            event.button.y = y;
            event.button.button = button;
            event.button.which = which;
        }
        Push(event);
    }
    // Finger positions are fractions of the window from 0 to 1, counted from the top left, not
    // pixels.
    void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Push(event);
    }
    void PushWindow(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        Push(event);
    }
};

// Each key goes through three frames: press, repeat and release. The repeat must leave the key
// held without reporting another press.
TEST_F(EventTest, Keys_MapToEngineKeys_RepeatsIgnored) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    };
    const std::vector<Case> cases = {{SDLK_a, Key::A},           {SDLK_m, Key::M},
                                     {SDLK_z, Key::Z},           {SDLK_0, Key::Digit0},
                                     {SDLK_9, Key::Digit9},      {SDLK_ESCAPE, Key::Escape},
                                     {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::KeypadEnter},
                                     {SDLK_F1, Key::F1},         {SDLK_F12, Key::F12},
                                     {SDLK_LEFT, Key::Left},     {SDLK_RCTRL, Key::RightControl}};
    for (const Case& c : cases) {
        PushKey(SDL_KEYDOWN, c.sdl);
        window->RunFrame();
        EXPECT_TRUE(In().KeyWentDown(c.key)) << KeyName(c.key);
        PushKey(SDL_KEYDOWN, c.sdl, 1);
        window->RunFrame();
        EXPECT_TRUE(In().KeyHeld(c.key)) << KeyName(c.key);
        EXPECT_FALSE(In().KeyWentDown(c.key)) << KeyName(c.key) << ": a repeat is not a new press";
        PushKey(SDL_KEYUP, c.sdl);
        window->RunFrame();
        EXPECT_TRUE(In().KeyWentUp(c.key)) << KeyName(c.key);
    }
    PushKey(SDL_KEYDOWN, SDLK_CAPSLOCK);  // not an engine key: ignored
    window->RunFrame();
}

TEST_F(EventTest, TypedText_ReachesTheInput) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array, so the copy is limited to that size. The text has
    // a two-byte UTF-8 letter in it, to show that bytes are not taken for characters.
    SDL_strlcpy(event.text.text, "é1", sizeof event.text.text);
    Push(event);
    window->RunFrame();
    EXPECT_EQ(In().TypedText(), "é1");
}

TEST_F(EventTest, Mouse_InPixelsFromTheLowerLeft_WithButtonsAndWheel) {
    PushMouse(SDL_MOUSEMOTION, 10, 0);
    window->RunFrame();
    // SDL counts rows from the top and the engine from the bottom, so row 0 becomes Height - 1. In
    // a window 240 high, row 200 becomes 39.
    EXPECT_EQ(In().MousePosition(), Vec2(10, Height - 1));

    // A press moves the pointer to where it happened.
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_RIGHT);
    window->RunFrame();
    EXPECT_EQ(In().MousePosition(), Vec2(100, Height - 1 - 200));
    EXPECT_TRUE(In().MouseButtonWentDown(MouseButton::Right));
    PushMouse(SDL_MOUSEBUTTONUP, 100, 200, SDL_BUTTON_RIGHT);
    PushMouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_MIDDLE);
    // The release of one button and the press of another arrive in the same frame, and both must
    // be seen.
    window->RunFrame();
    EXPECT_TRUE(In().MouseButtonWentUp(MouseButton::Right));
    EXPECT_TRUE(In().MouseButtonHeld(MouseButton::Middle));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.preciseX = -1;
    Push(wheel);
    // The same struct is pushed again as a second event. Its flipped -1 counts as +1, so the frame
    // adds up 1.5 + 1 = 2.5, while the sideways -1 comes from the first event alone.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling: turned back
    wheel.wheel.preciseY = -1;
    wheel.wheel.preciseX = 0;
    Push(wheel);
    window->RunFrame();
    EXPECT_EQ(In().ScrollDelta(), Vec2(-1, 2.5f));
    // A frame without wheel events must start again from zero rather than keep the last amount.
    window->RunFrame();
    EXPECT_EQ(In().ScrollDelta(), Vec2(0, 0));
}

TEST_F(EventTest, Fingers_AreNumberedFromZero_AndTheirMadeUpMouseIsDropped) {
    PushFinger(SDL_FINGERDOWN, 7001, 0.25f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 42, 0.5f, 1.0f);
    // SDL marks the mouse events it makes out of touches with this id. Taking them as well would
    // report one finger as both a touch and a left button.
    PushMouse(SDL_MOUSEBUTTONDOWN, 80, 60, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    window->RunFrame();
    ASSERT_EQ(In().TouchCount(), 2u);
    EXPECT_EQ(In().Touches()[0].id, 0);
    EXPECT_EQ(In().Touches()[0].phase, TouchPhase::Began);
    // In the 320 x 240 window, (0.25, 0.25) from the top left is x = 80 and y = 0.75 x 240 = 180.
    // The second finger, at the very bottom, gets y = 0.
    EXPECT_EQ(In().Touches()[0].position, Vec2(80, 180));
    EXPECT_EQ(In().Touches()[1].id, 1);
    EXPECT_EQ(In().Touches()[1].position, Vec2(160, 0));
    EXPECT_FALSE(In().MouseButtonHeld(MouseButton::Left));

    PushFinger(SDL_FINGERMOTION, 42, 0.5f, 0.5f);
    PushFinger(SDL_FINGERUP, 7001, 0.25f, 0.25f);
    window->RunFrame();
    ASSERT_NE(In().FindTouch(1), nullptr);
    EXPECT_EQ(In().FindTouch(1)->position, Vec2(160, 120));
    // A lifted finger can still be found in the frame that reads its release, with the phase
    // Ended.
    EXPECT_EQ(In().FindTouch(0)->phase, TouchPhase::Ended);

    // The freed number goes to the next finger.
    PushFinger(SDL_FINGERDOWN, 9, 0, 0);
    window->RunFrame();
    // A second frame without events shows that a resting finger keeps its touch.
    window->RunFrame();
    ASSERT_NE(In().FindTouch(0), nullptr);
    EXPECT_EQ(In().FindTouch(0)->position, Vec2(0, Height));
}

TEST_F(EventTest, FocusAndMinimise_RaiseApplicationEvents_OnChangesOnly) {
    std::vector<std::string> seen;
    // The connections are kept in locals so that the handlers stay attached for the whole test.
    Connection focus = engine->Application().OnFocus([&](bool on) { seen.push_back(on ? "focus" : "blur"); });
    Connection pause =
        engine->Application().OnPause([&](bool on) { seen.push_back(on ? "pause" : "resume"); });
    window->RunFrame();  // whatever the desktop sent at opening
    seen.clear();

    PushKey(SDL_KEYDOWN, SDLK_SPACE);
    PushMouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    window->RunFrame();
    // This puts the application into a known focused state, so that the loss below is a change
    // whatever the desktop sent before. The list is cleared afterwards because this call may
    // itself add an entry.
    engine->Application().RaiseFocus(true);
    seen.clear();
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    window->RunFrame();
    // Two focus losses in a row give a single "blur", as only a change is passed on.
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause"}));
    EXPECT_FALSE(In().KeyHeld(Key::Space)) << "keys are let go when the focus goes";
    EXPECT_FALSE(In().MouseButtonHeld(MouseButton::Left));

    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    window->RunFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    // A pause made by someone else is not ended by the window being shown.
    engine->Application().RaisePause(true);
    seen.clear();
    PushWindow(SDL_WINDOWEVENT_SHOWN);
    window->RunFrame();
    EXPECT_TRUE(seen.empty());
    // The pause came from RaisePause and not from minimising the window, so it must outlast the
    // window's event.
    EXPECT_TRUE(engine->Application().Paused());
}

TEST_F(EventTest, Close_QuitsTheEngine_AndFramesStop) {
    int quits = 0;
    Connection quit = engine->Application().OnQuit([&] { ++quits; });
    // Closing a window can bring both a window event and SDL_QUIT. Both are queued for one frame,
    // and the quit handler must still run just once.
    PushWindow(SDL_WINDOWEVENT_CLOSE);
    SDL_Event event{};
    event.type = SDL_QUIT;
    Push(event);
    const int64_t before = engine->GetTime().frameCount;
    // The frame that reads the quit is still counted, so Run returns 1. The RunFrame after it must
    // not advance the frame count any further.
    EXPECT_EQ(window->Run(std::nullopt), 1);
    EXPECT_TRUE(engine->QuitRequested());
    EXPECT_EQ(quits, 1);
    window->RunFrame();
    EXPECT_EQ(engine->GetTime().frameCount, before + 1);
}

TEST_F(EventTest, Resize_FollowsTheScreen_WithADeviceProfilesSafeArea) {
    engine::sdl::WindowOptions options;
    // The safe area is given in fractions of the screen: 0.1 and 0.8 of 240 pixels give 24 and
    // 192, and after the resize to 300 they give 30 and 240.
    options.safeArea = Rect{0, 0.1f, 1, 0.8f};
    options.deviceModel = "Test Phone";
    Open(options);
    Screen& screen = engine->Extension<Screen>();
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 24, 320, 192}));
    EXPECT_EQ(screen.DeviceModel(), "Test Phone");

    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 300);
    // The desktop may apply the new size some time after the request, so frames are run until it
    // arrives, for at most 50 tries with 10 ms between them.
    for (int i = 0; i < 50 && screen.Width() != 400; ++i) {
        window->RunFrame();
        SDL_Delay(10);
    }
    EXPECT_EQ(screen.Width(), 400);
    EXPECT_EQ(screen.Height(), 300);
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 30, 400, 240}));
    EXPECT_EQ(window->ReadScreen().width, 400);
}

}  // namespace
