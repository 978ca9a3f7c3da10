// Windows and managers: instant and animated shows and hides, a window's
// own animation, the close button, the shading overlay, options windows and
// when a manager registers.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "WindowsPackage/api/IWindowManagerService.h"
#include "WindowsPackage/api/IWindowsModel.h"
#include "WindowsWorld.h"
#include "support/Dispatchable.h"
#include "tween/Ease.h"
#include "ui/Button.h"
#include "ui/PointerEvent.h"

namespace windows_test {
namespace {

using namespace WindowsPackage;

// Only a window raises its own events: what it hands out connects, nothing more.
using testing_support::Dispatchable;
// Shows that the trait can be true at all; without this line, a trait that came out false for
// everything would satisfy the three checks below.
static_assert(Dispatchable<engine::Event<>>);
static_assert(!Dispatchable<decltype(std::declval<IBaseWindow&>().CompleteShowEvent())>);
static_assert(!Dispatchable<decltype(std::declval<IBaseWindow&>().StartHideEvent())>);
static_assert(!Dispatchable<decltype(std::declval<IBaseWindow&>().CompleteHideEvent())>);

constexpr float Duration = 0.35f;  // the managers' default
// Turns frame counts into seconds in the sums below: 15 frames are 0.25 s, and the 0.35 s default
// is 21 frames.
constexpr double Frame = 1.0 / 60.0;

// Boots a new world for each test. Panel and PanelScale dereference the window found, so a test
// must open the panel before it uses them.
struct WindowAnimationTest : ::testing::Test {
    WindowsWorld world;
    void SetUp() override { world.Boot(); }

    PanelWindow& Panel() { return *world.Window<PanelWindow>(); }
    float PanelScale() { return Panel().ScreenRect().LocalScale().x; }
    void Frames(int n) { world.engine->StepFrames(n); }
    // Makes a new request on each call, so a test can change other fields of its own copy, as the
    // shading test does.
    OpenWindowRequestPtr PanelRequest(AnimationOptions animation) {
        auto request = OpenWindowRequest::Of<PanelWindow>();
        request->AnimationOptions = animation;
        return request;
    }
};

// How a window is shown, and how it goes while something waits behind it.
struct ShowCase {
    const char* name;
    AnimationOptions show;
    bool registeredAtOnce;  // the service's completion ran inside the open request
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the struct's bytes.
void PrintTo(const ShowCase& c, std::ostream* os) {
    *os << c.name;
}

class ShowTest : public WindowAnimationTest, public ::testing::WithParamInterface<ShowCase> {};

// An instant show must be finished by the time Open returns. An animated one is sampled twice: at
// 15 frames, while the window is larger than its final size and not yet registered, and at 22
// frames, when it must have settled.
TEST_P(ShowTest, ScaleAndCompletion) {
    const ShowCase& c = GetParam();
    int completeShow = 0;
    world.Open(PanelRequest(c.show));
    // The window has no instance before Open, so the listener cannot be connected sooner. An
    // instant show may be over by now, which is why that branch does not look at the count.
    engine::Connection shown = Panel().CompleteShowEvent().Connect([&] { ++completeShow; });
    if (c.registeredAtOnce) {
        EXPECT_EQ(world.Shown(WindowLayers::Popup), "PanelWindow");
        // The third component is 0 even at full size, because the manager's show sets the scale. A
        // window with its own animation keeps the (1, 1, 1) of its template.
        EXPECT_EQ(Panel().ScreenRect().LocalScale(), engine::Vec3(1, 1, 0));
        EXPECT_TRUE(Panel().IsWindowInitialized());
        return;
    }
    EXPECT_EQ(Panel().ScreenRect().LocalScale(), engine::Vec3(0, 0, 0)) << "grows from nothing";
    const int frames = 15;  // 0.25 s: past the out-back ease's overshoot point
    Frames(frames);
    // 0.25 s of 0.35 s is about 0.714 of the way, where the usual out-back curve gives about
    // 1.076. The exact value is taken from the ease itself, and the check after it makes sure that
    // the sample does lie above full size.
    EXPECT_NEAR(PanelScale(),
                engine::tween::Evaluate(engine::tween::Ease::OutBack, float(frames * Frame) / Duration),
                1e-4f);
    EXPECT_GT(PanelScale(), 1.0f);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "") << "bookkeeping waits for the animation";
    EXPECT_FALSE(Panel().IsWindowInitialized());
    EXPECT_EQ(completeShow, 0);
    // 15 + 7 = 22 frames, one more than the 21 that make up 0.35 s, so rounding in the frame times
    // cannot leave the tween just short of its end.
    Frames(7);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "PanelWindow");
    EXPECT_EQ(Panel().ScreenRect().LocalScale(), engine::Vec3(1, 1, 0));
    EXPECT_EQ(completeShow, 1);
}

INSTANTIATE_TEST_SUITE_P(Shows, ShowTest,
                         ::testing::Values(ShowCase{"Animated", AnimationOptions::None, false},
                                           ShowCase{"Instant", AnimationOptions::Instant, true}),
                         [](const ::testing::TestParamInfo<ShowCase>& info) {
                             // Ends the test's name with the case name, as in
                             // Shows/ShowTest.ScaleAndCompletion/Animated, where GoogleTest would
                             // otherwise put an index.
                             return std::string(info.param.name);
                         });

// The panel is shown; the layer is closed with nothing waiting, or with a
// request waiting next (put there by ForceQueued).
struct HideCase {
    const char* name;
    bool somethingWaits;
    // Read only when somethingWaits is true.
    AnimationOptions waiting;
    bool vanishesAtOnce;
};
void PrintTo(const HideCase& c, std::ostream* os) {
    *os << c.name;
}

class HideTest : public WindowAnimationTest, public ::testing::WithParamInterface<HideCase> {};

// The panel is shown instantly in each case, so only the hide differs. What waits next decides how
// the panel goes: an instant request behind it removes it at once, while with nothing waiting or
// an animated request it shrinks, although its own show was instant.
TEST_P(HideTest, ScaleAndCompletion) {
    const HideCase& c = GetParam();
    world.Open(PanelRequest(AnimationOptions::Instant));
    int completeHide = 0;
    // Connected before the close, so that a hide which finishes inside the call is counted too.
    engine::Connection hidden = Panel().CompleteHideEvent().Connect([&] { ++completeHide; });
    if (c.somethingWaits) {
        auto notice = OpenWindowRequest::Of<NoticeWindow>();
        notice->QueueOptions = QueueOptions::ForceQueued;
        notice->AnimationOptions = c.waiting;
        world.Open(notice);  // queues itself first and closes the layer
    } else {
        world.Close(WindowLayers::Popup);
    }
    if (c.vanishesAtOnce) {
        EXPECT_EQ(Panel().ScreenRect().LocalScale(), engine::Vec3(0, 0, 0));
        EXPECT_FALSE(Panel().GetNode().ActiveSelf());
        EXPECT_EQ(completeHide, 1);
        return;
    }
    const int frames = 6;  // 0.1 s: the in-back ease first swells the window
    Frames(frames);
    // The scale is 1 minus the ease. 0.1 s of 0.35 s is about 0.286 of the way, where the usual
    // in-back curve is about -0.076, so the window stands at about 1.076 before it starts to
    // shrink.
    EXPECT_NEAR(PanelScale(),
                1.0f - engine::tween::Evaluate(engine::tween::Ease::InBack, float(frames * Frame) / Duration),
                1e-4f);
    EXPECT_GT(PanelScale(), 1.0f);
    EXPECT_TRUE(Panel().GetNode().ActiveSelf());
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "PanelWindow") << "still registered while it shrinks";
    // 6 + 16 = 22 frames, again one past the 21 of the tween. The event count must be 1 by then,
    // not one per step of the hide.
    Frames(16);
    EXPECT_FALSE(Panel().GetNode().ActiveSelf());
    EXPECT_EQ(Panel().ScreenRect().LocalScale(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(completeHide, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Hides, HideTest,
    ::testing::Values(HideCase{"NothingWaits", false, AnimationOptions::None, false},
                      HideCase{"AnimatedRequestWaits", true, AnimationOptions::None, false},
                      HideCase{"InstantRequestWaits", true, AnimationOptions::Instant, true}),
    [](const ::testing::TestParamInfo<HideCase>& info) { return std::string(info.param.name); });

// The window's own tween lasts 1 s, so 0.6 s lies past the manager's default but short of the end,
// and 1.1 s lies past both. The hide is sampled at the same two times. The scale is checked after
// each half, because the manager must leave it alone in both directions.
TEST_F(WindowAnimationTest, OwnAnimation_NoScaleChange_CompletionWaitsForItsTween) {
    world.Open(OpenWindowRequest::Of<FadingWindow>());
    // The reference is used again after the close: a closed window is deactivated and kept, not
    // destroyed.
    FadingWindow& window = *world.Window<FadingWindow>();
    world.Seconds(0.6);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "") << "a 1 s tween, not the manager's 0.35 s";
    EXPECT_GT(window.fade, 0.0f);
    world.Seconds(0.5);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "FadingWindow");
    EXPECT_EQ(window.fade, 1.0f);
    EXPECT_EQ(window.ScreenRect().LocalScale(), engine::Vec3(1, 1, 1)) << "the template's scale, untouched";

    world.Close(WindowLayers::Popup);
    world.Seconds(0.6);
    EXPECT_TRUE(window.GetNode().ActiveSelf());
    world.Seconds(0.5);
    EXPECT_FALSE(window.GetNode().ActiveSelf());
    EXPECT_EQ(window.ScreenRect().LocalScale(), engine::Vec3(1, 1, 1));
}

// Clicks four times in all. The first comes 0.1 s into the 0.35 s growth and is dropped, the
// second closes the window, the third comes two frames into the shrinking and is dropped, and the
// fourth, after a new show, closes it again, which makes 2.
TEST_F(WindowAnimationTest, CloseButton_IgnoredWhileGrowing_TwoQuickTapsCloseOnce) {
    int closes = 0;
    // Counts the close signals themselves, since a layer closed twice would look just as empty as
    // one closed once.
    engine::Connection closed =
        world.Get<HandleCloseWindowSignal>()->AddListener([&](IBaseWindow*) { ++closes; });
    world.Open(PanelRequest(AnimationOptions::None));
    Frames(6);
    Panel().CloseButton->Click();
    world.Seconds(0.5);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "PanelWindow");

    Panel().CloseButton->Click();
    Frames(2);
    Panel().CloseButton->Click();
    world.Seconds(0.5);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "");
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(world.NewWarnings().empty());

    world.Open(PanelRequest(AnimationOptions::Instant));  // shown again: the button closes it again
    Panel().CloseButton->Click();
    world.Seconds(0.5);
    EXPECT_EQ(closes, 2);
}

// The delay is measured from tap to tap. The second tap comes 0.4 s after the first and is
// ignored; the third comes at 0.4 + 0.4 + 0.3 = 1.1 s and counts. The openings are instant and add
// no time, so changing one of the waits moves the later taps too.
TEST_F(WindowAnimationTest,
       ShadingOverlay_FadesInBehindTheWindow_TapClosesTheLayer_SecondTapWithinADelayIgnored) {
    ShadingUI& shading = world.Shading();
    EXPECT_FALSE(shading.GetNode().ActiveSelf()) << "hidden at the manager's start";
    EXPECT_EQ(shading.GetNode().SiblingIndex(), 0);

    world.Open(PanelRequest(AnimationOptions::Instant));
    EXPECT_TRUE(shading.GetNode().ActiveSelf());
    world.Seconds(0.6);
    // The fade-in must have come to rest at half opacity within the 0.6 s.
    EXPECT_FLOAT_EQ(shading._image->GetColor().a, 0.5f);

    // Calls the handler directly with a blank event, so no hit test or screen position plays a
    // part.
    shading.OnPointerClick(engine::PointerEvent{});
    // Long enough for the window's 0.35 s hide but not for the overlay's fade-out, so the next
    // opening catches the overlay while it is still fading.
    world.Seconds(0.4);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "");

    world.Open(PanelRequest(AnimationOptions::Instant));
    shading.OnPointerClick(engine::PointerEvent{});  // 0.4 s after the first tap
    world.Seconds(0.4);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "PanelWindow");
    EXPECT_TRUE(shading.GetNode().ActiveSelf()) << "the show stopped the fade-out before it deactivated";
    world.Seconds(0.3);
    shading.OnPointerClick(engine::PointerEvent{});  // 1.1 s after the first
    world.Seconds(0.6);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "");
    EXPECT_FALSE(shading.GetNode().ActiveSelf()) << "faded out, then deactivated";
}

// The overlay is inactive from the manager's start, so this checks that opening such a request
// does not wake it.
TEST_F(WindowAnimationTest, ShadingOff_OverlayStaysHidden) {
    auto request = PanelRequest(AnimationOptions::Instant);
    request->IsShadingEnabled = false;
    world.Open(request);
    EXPECT_FALSE(world.Shading().GetNode().ActiveSelf());
}

// Opens the same window three times. Options of the wrong class give a warning and leave none
// held, the right class is held as the very object passed in, and the close drops it, so the third
// opening can set new ones without the rewrite warning.
TEST_F(WindowAnimationTest, OptionsWindow_WrongClassWarnsAndOpensWithout_OptionsDroppedAtEachClose) {
    world.Open(OpenWindowRequest::Of<OptionsWindow>(std::make_shared<OtherOptions>()));
    // NewWarnings returns what was logged since its last call, so reading it here also clears the
    // way for the later checks.
    EXPECT_EQ(world.NewWarnings(),
              std::vector<std::string>{"Unexpected type of option. Expected "
                                       "windows_test.PanelOptions Got windows_test.OtherOptions"});
    world.Seconds(0.5);
    OptionsWindow& window = *world.Window<OptionsWindow>();
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "OptionsWindow");
    EXPECT_EQ(window.Held(), nullptr);

    world.Close(WindowLayers::Popup);
    world.Seconds(0.5);
    auto options = std::make_shared<PanelOptions>();
    world.Open(OpenWindowRequest::Of<OptionsWindow>(options));
    world.Seconds(0.5);
    EXPECT_EQ(window.Held(), options);
    EXPECT_TRUE(world.NewWarnings().empty());
    // Options set while others are held are refused with a warning, and the first ones stay.
    window.SetOptions(std::make_shared<PanelOptions>());
    EXPECT_EQ(world.NewWarnings(), std::vector<std::string>{"Warning! You mustn't rewrite the options"});
    EXPECT_EQ(window.Held(), options);

    world.Close(WindowLayers::Popup);
    world.Seconds(0.5);
    EXPECT_EQ(window.Held(), nullptr);
    auto again = std::make_shared<PanelOptions>();
    world.Open(OpenWindowRequest::Of<OptionsWindow>(again));
    // Read with no time stepped after Open, so the options must be in place before the show
    // animation ends.
    EXPECT_EQ(window.Held(), again) << "each opening hands over fresh options";
    EXPECT_TRUE(world.NewWarnings().empty());
}

// The same request is made before and after the launch. The first leaves no instance behind even
// after 0.5 s. No frame is stepped between Launch and the second, so the manager must be
// registered by the time Launch returns. The warning check at the end covers both requests, so the
// lost one must leave no warning either.
TEST(WindowManagerRegistration, CreatedBeforeTheServiceBoots_RegistersOnItsSignal) {
    WindowsWorld world;
    world.Boot({.launchOnStart = false});
    EXPECT_FALSE(world.Get<IWindowsModel>()->IsInitialized());
    world.Open(OpenWindowRequest::Of<HudWindow>());  // nobody listens yet: lost
    world.Seconds(0.5);
    EXPECT_EQ(world.InstanceCount<HudWindow>(), 0u);

    world.Context().Launch();
    world.Open(OpenWindowRequest::Of<HudWindow>());
    world.Seconds(0.5);
    EXPECT_EQ(world.Shown(WindowLayers::UI), "HudWindow");
    EXPECT_TRUE(world.NewWarnings().empty());
}

// Boots without a popup manager, so the first opening can only warn. Two managers for that layer
// are then added to the running world, and exactly one warning must come of it.
TEST(WindowManagerRegistration, CreatedAfterTheBoot_RegistersAtItsStart_ASecondOneForTheLayerIsRefused) {
    WindowsWorld world;
    world.Boot({.withPopupManager = false});
    world.Open(OpenWindowRequest::Of<PanelWindow>());
    EXPECT_EQ(world.NewWarnings(),
              std::vector<std::string>{"Window managers collection is empty. WindowManagerService"});

    engine::Node& canvas = *world.Root().Find("Canvas");
    // The order of these two lines matters: the first manager added is the one expected to win the
    // layer, and the check of the window's parent relies on it.
    canvas.AddChild("PopupManager").AddComponent<PopupManager>();
    canvas.AddChild("SecondPopupManager").AddComponent<PopupManager>();
    // A manager added after the boot registers when it starts, which needs a frame.
    world.engine->Step();
    EXPECT_EQ(world.NewWarnings(),
              std::vector<std::string>{"Window manager is exist with layer: Popup. WindowManagerService"});
    world.Open(OpenWindowRequest::Of<PanelWindow>());
    world.Seconds(0.5);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "PanelWindow");
    EXPECT_EQ(world.Window<PanelWindow>()->GetNode().Parent()->Name(), "PopupManager")
        << "cloned under the first manager, its own node being its container";
}

}  // namespace
}  // namespace windows_test
