// The window service driven through its signals: delays, uniqueness, the
// four queue policies on a busy layer, the blacklist and the tutorial gate,
// closing All and None, and the multiple-window signals.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "WindowsPackage/api/IWindowDelayService.h"
#include "WindowsPackage/api/IWindowQueueService.h"
#include "WindowsPackage/api/IWindowsModel.h"
#include "WindowsPackage/api/IWindowsTutorialModel.h"
#include "WindowsPackage/impl/WindowDelayService.h"
#include "WindowsPackage/impl/WindowQueueService.h"
#include "WindowsPackage/impl/WindowService.h"
#include "WindowsWorld.h"

namespace windows_test {
namespace {

using namespace WindowsPackage;

// Changes the request it is given and returns the same pointer, so a caller can keep the result
// and later compare it by identity with what the queue holds. Leaving out `animation` resets that
// field to None, whatever the request had before.
OpenWindowRequestPtr Request(OpenWindowRequestPtr request, QueueOptions queue,
                             AnimationOptions animation = AnimationOptions::None) {
    request->QueueOptions = queue;
    request->AnimationOptions = animation;
    return request;
}

struct WindowServiceTest : ::testing::Test {
    // gtest builds a new fixture object for each test, so windows, queues and logged lines do not
    // carry over from one test to the next.
    WindowsWorld world;
    void SetUp() override { world.Boot(); }

    // Asks the queue service afresh on each call and returns a copy of the list, so the result is
    // a snapshot: call it again after time has passed or a signal was sent.
    std::vector<OpenWindowRequestPtr> PopupQueue() {
        return world.Get<IWindowQueueService>()->GetWindowsFromQueue(WindowLayers::Popup);
    }
    // The cast is unchecked and holds only while the world binds IWindowDelayService to a
    // WindowDelayService. The list comes back by reference, so it relies on the world keeping that
    // service alive after the temporary pointer here is gone.
    const std::vector<OpenWindowRequestPtr>& Delayed() {
        return std::static_pointer_cast<WindowDelayService>(world.Get<IWindowDelayService>())
            ->DelayedWindows();
    }
};

// The two windows live on different layers, so it is not a busy layer that holds the hud back but
// the panel's show still being under way.
TEST_F(WindowServiceTest, BackToBackRequestsForTwoLayers_SecondWaitsInTheDelayListUntilTheFirstHasShown) {
    auto hud = OpenWindowRequest::Of<HudWindow>();
    world.Open(OpenWindowRequest::Of<PanelWindow>());
    world.Open(hud);
    // The elements are pointers, so this passes only if the very request object that was sent is
    // waiting, not an equal one.
    EXPECT_EQ(Delayed(), std::vector<OpenWindowRequestPtr>{hud});
    EXPECT_FALSE(world.Window<HudWindow>()) << "not even cloned while it waits";

    // 0.3 s is short of the 0.35 s show, and a layer reports its window only once the show has
    // ended, so both layers still read as empty.
    world.Seconds(0.3);  // the panel grows over 0.35 s
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "");
    EXPECT_EQ(world.Shown(WindowLayers::UI), "");
    // 0.4 s in total, just past the panel's 0.35 s. The end of that show takes the hud out of the
    // delay list and starts it: its node is active already, but the UI layer would not report it
    // until its own show ends.
    world.Seconds(0.1);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "PanelWindow");
    EXPECT_TRUE(Delayed().empty());
    EXPECT_TRUE(world.Window<HudWindow>()->GetNode().ActiveSelf()) << "the hud started showing at once";
    world.Seconds(0.4);
    EXPECT_EQ(world.Shown(WindowLayers::UI), "HudWindow");
    EXPECT_TRUE(world.NewWarnings().empty());
}

// Two ways of asking for a window that is already shown. Which one applies depends on the identity
// of the request object: a new request meets the queue policy, while the one that opened the
// window gets a warning.
TEST_F(WindowServiceTest, SameClassAgain_NewRequestDroppedSilently_SameRequestObjectIsAlreadyOpened) {
    auto first = OpenWindowRequest::Of<PanelWindow>();
    world.Open(first);
    world.Seconds(0.5);
    // NewWarnings hands out the warnings logged since the last call, so calling it and ignoring
    // the result clears what the setup left behind.
    world.NewWarnings();

    world.Open(OpenWindowRequest::Of<PanelWindow>());
    EXPECT_TRUE(world.NewWarnings().empty()) << "queue policy None on a busy layer says nothing";
    world.Open(first);
    EXPECT_EQ(world.NewWarnings(), std::vector<std::string>{"Window is opened. WindowService"});
    world.Seconds(0.5);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "PanelWindow");
    // The refused requests must not have cloned a second panel.
    EXPECT_EQ(world.InstanceCount<PanelWindow>(), 1u);
    // A refused request must not leave the service in its opening state either, since requests
    // arriving in that state are put on the delay list.
    EXPECT_FALSE(std::static_pointer_cast<WindowService>(world.Get<IWindowService>())->IsWindowOpening());
}

// The popup layer shows the panel (opened by `shownBy`); a request for the
// notice arrives with each policy.
struct PolicyCase {
    // Also becomes the last part of the test's name, so within a suite it has to be unique and
    // made of letters, digits and underscores.
    const char* name;
    QueueOptions policy;
    bool twoWaitingBefore;          // two other requests already queued on the layer
    // The class name of the window on the popup layer, or "" when the layer shows nothing.
    std::string shownAfterRequest;  // once everything has settled
    size_t queuedAfterRequest;
    std::string shownAfterClose;     // after the layer is closed once
    bool panelBackWithFirstRequest;  // the panel returns, opened by its first request
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of PolicyCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const PolicyCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes WithParamInterface rather than TestWithParam because WindowServiceTest already derives
// from Test, and a second Test base would make the class ambiguous.
class QueuePolicyTest : public WindowServiceTest, public ::testing::WithParamInterface<PolicyCase> {};

// Runs one policy through three stages: the panel settles on the layer, the notice is requested,
// and the layer is closed once. What shows after the close tells what the policy left in the
// queue.
TEST_P(QueuePolicyTest, OnABusyLayer) {
    const PolicyCase& c = GetParam();
    auto shownBy = OpenWindowRequest::Of<PanelWindow>();
    world.Open(shownBy);
    // Past the 0.35 s show, so the layer is busy with a finished window. Requesting earlier would
    // test the delay list instead of the queue policy.
    world.Seconds(0.5);
    if (c.twoWaitingBefore) {
        world.Open(Request(OpenWindowRequest::Of<OptionsWindow>(), QueueOptions::Queued));
        world.Open(Request(OpenWindowRequest::Of<FadingWindow>(), QueueOptions::Queued));
        // ASSERT ends the test here, since the Force case proves nothing about forgetting waiting
        // requests unless two were really waiting.
        ASSERT_EQ(PopupQueue().size(), 2u);
    }
    world.NewWarnings();

    world.Open(Request(OpenWindowRequest::Of<NoticeWindow>(), c.policy));
    if (c.policy == QueueOptions::Queued) {
        world.Seconds(0.5);
        EXPECT_EQ(world.Shown(WindowLayers::Popup), "PanelWindow") << "it waits while the layer is busy";
    }
    // With the Force policies the panel first hides and only then does the notice show, so the
    // wait has to cover both animations in turn.
    world.Seconds(1.0);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), c.shownAfterRequest);
    EXPECT_EQ(PopupQueue().size(), c.queuedAfterRequest);
    if (c.shownAfterRequest == "NoticeWindow") {
        // The hidden panel is still an instance that can be looked up; hiding disables its node
        // and does not destroy it.
        EXPECT_FALSE(world.Window<PanelWindow>()->GetNode().ActiveSelf()) << "the panel has hidden";
    }

    world.Close(WindowLayers::Popup);
    world.Seconds(1.5);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), c.shownAfterClose);
    if (c.panelBackWithFirstRequest) {
        // Pointer equality again: ForceQueued has to put the panel's own first request back in the
        // queue, not a new one for the same class.
        EXPECT_EQ(world.Window<PanelWindow>()->OpenOptions(), shownBy);
    }
    // Holds for all four policies: None and Force leave nothing waiting, and the single entry left
    // by Queued or ForceQueued is used up by the close.
    EXPECT_TRUE(PopupQueue().empty());
    // One failure per warning, so that the report shows the text of each.
    for (const std::string& warning : world.NewWarnings()) {
        ADD_FAILURE() << warning;
    }
}

// Two rows traced: with Queued the panel stays, one request waits, and the close brings up the
// notice. With Force the notice replaces the panel and the two waiting requests are gone, so the
// close leaves the layer empty.
INSTANTIATE_TEST_SUITE_P(
    Policies, QueuePolicyTest,
    ::testing::Values(
        PolicyCase{"None", QueueOptions::None, false, "PanelWindow", 0, "", false},
        PolicyCase{"Queued", QueueOptions::Queued, false, "PanelWindow", 1, "NoticeWindow", false},
        PolicyCase{"ForceForgetsTwoWaiting", QueueOptions::Force, true, "NoticeWindow", 0, "", false},
        PolicyCase{"ForceQueued", QueueOptions::ForceQueued, false, "NoticeWindow", 1, "PanelWindow", true}),
    [](const ::testing::TestParamInfo<PolicyCase>& info) { return std::string(info.param.name); });

// Pins the moment at which the queue is looked at: the end of the hide, not the close signal.
TEST_F(WindowServiceTest, Queued_OpensRightAfterTheShownWindowHasHidden) {
    world.Open(OpenWindowRequest::Of<PanelWindow>());
    world.Seconds(0.5);
    world.Open(Request(OpenWindowRequest::Of<NoticeWindow>(), QueueOptions::Queued));
    world.Close(WindowLayers::Popup);
    world.Seconds(0.3);
    EXPECT_FALSE(world.Window<NoticeWindow>()) << "nothing opens before the hide has finished";
    // 0.4 s after the close the hide is over and the notice exists. Its node is active, though its
    // show has just begun, so the test looks at the node and not at what the layer reports.
    world.Seconds(0.1);
    // ASSERT because the next line dereferences this pointer.
    ASSERT_TRUE(world.Window<NoticeWindow>());
    EXPECT_TRUE(world.Window<NoticeWindow>()->GetNode().ActiveSelf());
}

// First in, first out: closing the panel brings up the notice, closing the notice brings up the
// options window. One close takes one request from the queue.
TEST_F(WindowServiceTest, TwoQueuedRequests_OpenInTheOrderTheyCame) {
    world.Open(OpenWindowRequest::Of<PanelWindow>());
    world.Seconds(0.5);
    auto notice = Request(OpenWindowRequest::Of<NoticeWindow>(), QueueOptions::Queued);
    auto options = Request(OpenWindowRequest::Of<OptionsWindow>(), QueueOptions::Queued);
    world.Open(notice);
    world.Open(options);
    EXPECT_EQ(PopupQueue(), (std::vector<OpenWindowRequestPtr>{notice, options}));
    std::vector<std::string> opened;
    for (int close = 0; close < 2; ++close) {
        world.Close(WindowLayers::Popup);
        world.Seconds(1.0);
        opened.push_back(world.Shown(WindowLayers::Popup));
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"NoticeWindow", "OptionsWindow"}));
}

// No second close is sent after the request, so the hide already under way has to pick up the new
// entry when it ends.
TEST_F(WindowServiceTest, QueuedWhileTheWindowHides_OpensWhenTheHideEnds) {
    world.Open(OpenWindowRequest::Of<PanelWindow>());
    world.Seconds(0.5);
    world.Close(WindowLayers::Popup);
    // Well inside the hide, which takes more than 0.3 s.
    world.Seconds(0.1);
    world.Open(Request(OpenWindowRequest::Of<NoticeWindow>(), QueueOptions::Queued));
    EXPECT_EQ(PopupQueue().size(), 1u) << "the layer still counts as busy while its window hides";
    world.Seconds(1.0);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "NoticeWindow");
    EXPECT_TRUE(PopupQueue().empty());
}

// No time passes between the request and the checks, so the hide, the hand-over and the show must
// all finish inside the one Open call.
TEST_F(WindowServiceTest, ForceQueuedWithInstant_OldWindowVanishesAndTheNewOneShowsInTheSameCall) {
    world.Open(OpenWindowRequest::Of<PanelWindow>());
    world.Seconds(0.5);
    world.Open(
        Request(OpenWindowRequest::Of<NoticeWindow>(), QueueOptions::ForceQueued, AnimationOptions::Instant));
    EXPECT_FALSE(world.Window<PanelWindow>()->GetNode().ActiveSelf());
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "NoticeWindow");
    // With no animation step to grow the window, the instant show has to set the final scale
    // itself: full size in x and y, and 0 in z.
    EXPECT_EQ(world.Window<NoticeWindow>()->ScreenRect().LocalScale(), engine::Vec3(1, 1, 0));
}

// A tutorial gate or blacklist state, then a request for the hud.
struct GateCase {
    const char* name;
    // Brings the world into the state under test before the hud is requested. It gets the world as
    // an argument because the table is built outside any fixture object.
    std::function<void(WindowsWorld&)> arrange;
    bool opens;
    // The complete logged text; exactly this one warning is expected, once.
    std::string warning;  // "" for none
};
void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.name;
}

class GateTest : public WindowServiceTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateTest, HudRequest) {
    const GateCase& c = GetParam();
    c.arrange(world);
    // Drops what the arranging steps logged, so the comparison below sees the hud request's
    // warnings alone.
    world.NewWarnings();
    world.Open(OpenWindowRequest::Of<HudWindow>());
    // Long enough for the delayed case as well: about 0.35 s for the panel plus under 0.4 s for
    // the hud would end within 0.8 s. An empty UI layer therefore means the hud was refused, not
    // that it is still on its way.
    world.Seconds(0.8);
    // Taken after the wait, because a delayed request is refused, and its warning logged, only
    // when its turn comes.
    std::vector<std::string> warnings = world.NewWarnings();
    EXPECT_EQ(world.Shown(WindowLayers::UI), c.opens ? "HudWindow" : "");
    EXPECT_EQ(warnings, c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning});
    EXPECT_TRUE(Delayed().empty()) << "a refused request is dropped, not delayed";
}

// The cases call this several times in a row and rely on getting the same model back each time.
std::shared_ptr<IWindowsTutorialModel> Gate(WindowsWorld& world) {
    return world.Get<IWindowsTutorialModel>();
}
// The wait lets the panel finish its show, so a request that follows is judged at once and is not
// put on the delay list.
void OpenBlacklistingPanel(WindowsWorld& world) {
    auto panel = OpenWindowRequest::Of<PanelWindow>();
    panel->IsBlacklistEnabled = true;
    world.Open(panel);
    world.Seconds(0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Gates, GateTest,
    ::testing::Values(GateCase{"BlacklistingWindowShown", OpenBlacklistingPanel, false,
                               "Blacklist is enabled. WindowService"},
                      GateCase{"BlacklistingWindowHidden",
                               [](WindowsWorld& w) {
                                   OpenBlacklistingPanel(w);
                                   // Hiding the window that asked for the blacklist lifts it, so
                                   // the hud opens without a warning.
                                   w.Close(WindowLayers::Popup);
                                   w.Seconds(0.5);
                               },
                               true, ""},
                      GateCase{"DelayedBehindABlacklistingWindow",  // refused when its turn comes
                               [](WindowsWorld& w) {
                                   auto panel = OpenWindowRequest::Of<PanelWindow>();
                                   panel->IsBlacklistEnabled = true;
                                   // No wait here, on purpose: the panel is still growing when the
                                   // hud is requested, so the hud goes through the delay list and
                                   // meets the blacklist later.
                                   w.Open(panel);
                               },
                               false, "Blacklist is enabled. WindowService"},
                      GateCase{"TutorialClosedClassLocked",
                               [](WindowsWorld& w) { Gate(w)->WindowsBlocked(true); }, false,
                               "Tutorial is enabled and window is currently blocked, window "
                               "windows_test.HudWindow. WindowService"},
                      GateCase{"TutorialClosedClassUnlocked",
                               [](WindowsWorld& w) {
                                   // Closes the gate for all classes that are not unlocked; the
                                   // next step then exempts the hud.
                                   Gate(w)->WindowsBlocked(true);
                                   const WindowType hud[] = {WindowType::Of<HudWindow>()};
                                   Gate(w)->UnlockWindows(hud);
                               },
                               true, ""},
                      GateCase{"TutorialOpenAfterBlockAll",
                               [](WindowsWorld& w) {
                                   const WindowType hud[] = {WindowType::Of<HudWindow>()};
                                   Gate(w)->UnlockWindows(hud);
                                   // Comes after the unlock and takes it back, which the IsBlocked
                                   // check confirms. The hud opens all the same, because
                                   // WindowsBlocked(true) was not called: a locked class is
                                   // refused only while the gate itself is closed.
                                   Gate(w)->BlockAll();
                                   EXPECT_TRUE(Gate(w)->IsBlocked(WindowType::Of<HudWindow>()));
                               },
                               true, ""}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

// A popup window on its way in or out when its manager goes, and the window
// with it, as at a scene change; then a request for the hud, and a popup
// once the next scene's manager is there.
struct DyingCase {
    const char* name;
    std::function<void(WindowsWorld&)> arrange;
};
void PrintTo(const DyingCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowDiesMidAnimation : public WindowServiceTest, public ::testing::WithParamInterface<DyingCase> {};

// A window destroyed halfway does not reach the normal end of its animation, so the service must
// get out of its waiting states in some other way. The first half checks another layer, the second
// half a new manager for the same layer.
TEST_P(WindowDiesMidAnimation, TheServiceGoesOn) {
    GetParam().arrange(world);
    world.Popups().GetNode().Destroy();
    // Gives the engine a frame to carry out the destruction before the next request arrives.
    world.engine->Step();
    world.Open(OpenWindowRequest::Of<HudWindow>());
    world.Seconds(0.5);
    EXPECT_EQ(world.Shown(WindowLayers::UI), "HudWindow");
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "");
    auto service = std::static_pointer_cast<WindowService>(world.Get<IWindowService>());
    // These three checks cover what the dead window could have left behind: the opening state, the
    // blacklist it had switched on, and requests waiting for it.
    EXPECT_FALSE(service->IsWindowOpening());
    EXPECT_FALSE(service->IsBlackListEnabled());
    EXPECT_TRUE(Delayed().empty());

    world.Root().Find("Canvas")->AddChild("NextPopupManager").AddComponent<PopupManager>();
    // The new manager gets one frame before the popup is requested from it.
    world.engine->Step();
    // None of the cases opened a notice, so this needs a fresh instance under the new manager and
    // cannot lean on one from the destroyed one.
    world.Open(OpenWindowRequest::Of<NoticeWindow>());
    world.Seconds(0.5);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "NoticeWindow");
}

// The 1.2 s has to cover the show of either class passed in, the panel or the fading window, so
// that the close that follows starts a hide and does not meet a show still running.
void OpenBlacklisting(WindowsWorld& world, OpenWindowRequestPtr request) {
    request->IsBlacklistEnabled = true;
    world.Open(std::move(request));
    world.Seconds(1.2);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, WindowDiesMidAnimation,
    ::testing::Values(DyingCase{"MidShow",
                                [](WindowsWorld& w) {
                                    w.Open(OpenWindowRequest::Of<PanelWindow>());
                                    w.Seconds(0.1);
                                }},
                      DyingCase{"MidShowWithTheHudWaiting",
                                [](WindowsWorld& w) {
                                    w.Open(OpenWindowRequest::Of<PanelWindow>());
                                    // Arrives while the panel is opening, so it goes on the delay
                                    // list; the test body later sends a second hud request on top
                                    // of it.
                                    w.Open(OpenWindowRequest::Of<HudWindow>());
                                    w.Seconds(0.1);
                                }},
                      DyingCase{"MidOwnShow",
                                [](WindowsWorld& w) {
                                    w.Open(OpenWindowRequest::Of<FadingWindow>());
                                    w.Seconds(0.3);
                                }},
                      DyingCase{"MidHideOfABlacklistingWindow",
                                [](WindowsWorld& w) {
                                    OpenBlacklisting(w, OpenWindowRequest::Of<PanelWindow>());
                                    w.Close(WindowLayers::Popup);
                                    w.Seconds(0.1);
                                }},
                      DyingCase{"MidOwnHideOfABlacklistingWindow",
                                [](WindowsWorld& w) {
                                    OpenBlacklisting(w, OpenWindowRequest::Of<FadingWindow>());
                                    w.Close(WindowLayers::Popup);
                                    w.Seconds(0.3);
                                }}),
    [](const ::testing::TestParamInfo<DyingCase>& info) { return std::string(info.param.name); });

// The shown panel asked for again with Force: its instance is reused while
// it hides, and the older hide's end disables it.
class ForceForTheShownClass : public WindowServiceTest, public ::testing::WithParamInterface<bool> {};

// The parameter says whether the repeated request also asks for the blacklist. Which window ends
// up visible is left open; what counts is that the service's view and the node agree and that
// later requests work.
TEST_P(ForceForTheShownClass, TheLayerReportsOnlyAVisibleWindow_AndTheServiceGoesOn) {
    world.Open(OpenWindowRequest::Of<PanelWindow>());
    world.Seconds(0.5);
    auto again = Request(OpenWindowRequest::Of<PanelWindow>(), QueueOptions::Force);
    again->IsBlacklistEnabled = GetParam();
    world.Open(again);
    world.Seconds(1.0);
    PanelWindow* panel = world.Window<PanelWindow>();
    EXPECT_EQ(world.InstanceCount<PanelWindow>(), 1u);
    // An equivalence, not a fixed outcome: a layer that reports the panel while its node is
    // disabled fails, and so does an active panel that the layer does not know of.
    EXPECT_EQ(world.Shown(WindowLayers::Popup) == "PanelWindow", panel->GetNode().ActiveSelf());

    // In the blacklisting run this shows that the repeated request has not left the blacklist on,
    // since the hud would be refused under it.
    world.Open(OpenWindowRequest::Of<HudWindow>());
    world.Seconds(0.5);
    EXPECT_EQ(world.Shown(WindowLayers::UI), "HudWindow");
    world.Close(WindowLayers::Popup);
    world.Seconds(0.5);
    world.Open(OpenWindowRequest::Of<PanelWindow>());
    world.Seconds(0.5);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "PanelWindow");
    // Looks through the pointer taken before the last close, so it is the same instance that has
    // to be visible again.
    EXPECT_TRUE(panel->GetNode().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Blacklisting, ForceForTheShownClass, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Bool() supplies false and then true, which become the test names
                             // Plain and Blacklisting.
                             return std::string(info.param ? "Blacklisting" : "Plain");
                         });

// Unlike a refused request from the delay list, which is dropped, one refused on leaving the queue
// keeps its place there.
TEST_F(WindowServiceTest, QueuedRequestRefusedAtItsTurn_StaysFirstAndOpensAtTheLayersNextClose) {
    world.Open(OpenWindowRequest::Of<PanelWindow>());
    world.Seconds(0.5);
    auto notice = Request(OpenWindowRequest::Of<NoticeWindow>(), QueueOptions::Queued);
    world.Open(notice);
    auto hud = OpenWindowRequest::Of<HudWindow>();
    hud->IsBlacklistEnabled = true;
    // The panel does not blacklist, so the hud may open beside it; from then on the hud's own
    // blacklist is in force.
    world.Open(hud);
    world.Seconds(0.5);
    world.NewWarnings();

    // The end of the panel's hide gives the notice its turn, and the hud's blacklist refuses it.
    world.Close(WindowLayers::Popup);
    world.Seconds(0.5);
    EXPECT_EQ(world.NewWarnings(), std::vector<std::string>{"Blacklist is enabled. WindowService"});
    EXPECT_EQ(PopupQueue(), std::vector<OpenWindowRequestPtr>{notice});

    world.Close(WindowLayers::UI);  // the lock goes; the popup layer's queue is not looked at
    world.Seconds(0.5);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "");
    EXPECT_EQ(PopupQueue(), std::vector<OpenWindowRequestPtr>{notice});

    // The popup layer is free, so a request with the default policy opens at once, ahead of the
    // notice that is still waiting. The panel is needed here to have something to close.
    world.Open(OpenWindowRequest::Of<PanelWindow>());
    world.Seconds(0.5);
    world.Close(WindowLayers::Popup);
    world.Seconds(1.0);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "NoticeWindow");
    EXPECT_TRUE(PopupQueue().empty());
}

// Windows open on UI and Popup (or only UI), then a close signal.
struct CloseCase {
    const char* name;
    // False means that the popup layer was used and then emptied, not that it was never opened.
    bool popupOpen;
    std::function<void(WindowsWorld&)> close;
    std::string shownUI;
    std::string shownPopup;
    std::vector<std::string> warnings;
};
void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class CloseTest : public WindowServiceTest, public ::testing::WithParamInterface<CloseCase> {};

// The popup is opened in all cases, even where it is to end up closed, so that the model has both
// layers registered before the close signal under test.
TEST_P(CloseTest, Layers) {
    const CloseCase& c = GetParam();
    auto popup = OpenWindowRequest::Of<PanelWindow>();
    // An instant show is over within the Open call, so the hud request below does not have to wait
    // behind it.
    popup->AnimationOptions = AnimationOptions::Instant;
    world.Open(popup);
    if (!c.popupOpen) {
        world.Close(WindowLayers::Popup);
        world.Seconds(0.5);
    }
    world.Open(OpenWindowRequest::Of<HudWindow>());
    world.Seconds(0.5);
    world.NewWarnings();

    c.close(world);
    // Read before any time passes: the warnings must come from the close call itself, while the
    // windows need the next 0.5 s to hide.
    std::vector<std::string> warnings = world.NewWarnings();
    world.Seconds(0.5);
    EXPECT_EQ(world.Shown(WindowLayers::UI), c.shownUI);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), c.shownPopup);
    EXPECT_EQ(warnings, c.warnings);
    // Comparing vectors makes the order part of the check: Popup first, then UI.
    EXPECT_EQ(world.Get<IWindowsModel>()->GetWindowRegisterKeys(),
              (std::vector<WindowLayers>{WindowLayers::Popup, WindowLayers::UI}))
        << "closed layers stay known";
}

void CloseMultiple(WindowsWorld& w, std::vector<WindowLayers> layers) {
    w.Get<CloseMultipleWindowsSignal>()->Dispatch(std::move(layers));
}

// A layer that cannot be closed does not stop the others: an empty popup layer under All is warned
// about and UI still closes, and None in a list is warned about while Popup still closes.
INSTANTIATE_TEST_SUITE_P(
    Closes, CloseTest,
    ::testing::Values(
        CloseCase{"AllWithBothOpen", true, [](WindowsWorld& w) { w.Close(WindowLayers::All); }, "", "", {}},
        CloseCase{"AllWithPopupEmpty",
                  false,
                  [](WindowsWorld& w) { w.Close(WindowLayers::All); },
                  "",
                  "",
                  {"Window is null. WindowService"}},
        CloseCase{"None",
                  true,
                  [](WindowsWorld& w) { w.Close(WindowLayers::None); },
                  "HudWindow",
                  "PanelWindow",
                  {"Can't close None window layer. WindowService"}},
        CloseCase{"MultipleWithAll",
                  true,
                  [](WindowsWorld& w) {
                      // UI is covered twice, by itself and through All, and still no warning is
                      // expected.
                      CloseMultiple(w, {WindowLayers::UI, WindowLayers::All});
                  },
                  "",
                  "",
                  {}},
        CloseCase{"MultiplePopupAndNone",
                  true,
                  [](WindowsWorld& w) {
                      CloseMultiple(w, {WindowLayers::Popup, WindowLayers::None});
                  },
                  "HudWindow",
                  "",
                  {"Can't close None window layer. WindowService"}}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(WindowServiceTest, OpenMultiple_EmptyArrayWarnsAndOpensNothing_OtherwiseOneAfterTheOther) {
    world.Get<OpenMultipleWindowsSignal>()->Dispatch({});
    EXPECT_EQ(world.NewWarnings(),
              std::vector<std::string>{"Open window requests is zero. WindowDelayService"});
    world.Seconds(0.5);
    EXPECT_EQ(world.Get<IWindowsModel>()->GetOpenWindowsCount(WindowLayers::All), 0);

    // One signal with two requests behaves like two signals sent back to back: the second request
    // waits for the first show. At 0.4 s the panel is up and the hud has only started; after 0.4 s
    // more the hud is up too.
    world.Get<OpenMultipleWindowsSignal>()->Dispatch(
        {OpenWindowRequest::Of<PanelWindow>(), OpenWindowRequest::Of<HudWindow>()});
    world.Seconds(0.4);
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "PanelWindow");
    EXPECT_EQ(world.Shown(WindowLayers::UI), "");
    world.Seconds(0.4);
    EXPECT_EQ(world.Shown(WindowLayers::UI), "HudWindow");
}

TEST_F(WindowServiceTest, RequestWithoutClassOrUnknownClass_WarnsAndTheNextRequestStillOpens) {
    // A class the world has no template for, so the request itself is valid and fails only when
    // the window is loaded.
    class NoTemplateWindow : public BaseWindow {
      public:
        WindowLayers WindowLayer() const override { return WindowLayers::UI; }
    };
    // A null request and a request without a class end in the same warning, and neither gets as
    // far as the cache service.
    world.Open(nullptr);
    world.Open(std::make_shared<OpenWindowRequest>());
    world.Open(OpenWindowRequest::Of<NoTemplateWindow>());
    EXPECT_EQ(world.NewWarnings(), (std::vector<std::string>{"Window options is empty. WindowService",
                                                             "Window options is empty. WindowService",
                                                             "Loaded window is empty. WindowCacheService"}));
    // Opens on the layer the failed class asked for. Had the failed load left the service in its
    // opening state, the hud would be stuck on the delay list.
    world.Open(OpenWindowRequest::Of<HudWindow>());
    world.Seconds(0.5);
    EXPECT_EQ(world.Shown(WindowLayers::UI), "HudWindow");
}

TEST_F(WindowServiceTest, HandleSignals_CarryTheWindowAfterItsShowAndAfterItsHide) {
    std::vector<std::string> seen;
    // Both connections are held in locals declared after `seen`, which the listeners capture by
    // reference, so they are destroyed before it.
    engine::Connection opened = world.Get<HandleOpenWindowSignal>()->AddListener(
        [&](IBaseWindow* w) { seen.push_back("open " + WindowTypeOf(*w).Name()); });
    // Adds " active" if the node is still enabled when the signal arrives. The expected text has
    // no such suffix, so the hide must have disabled the node before the signal is sent.
    engine::Connection closed = world.Get<HandleCloseWindowSignal>()->AddListener([&](IBaseWindow* w) {
        seen.push_back("close " + WindowTypeOf(*w).Name() +
                       (w->AsComponent().GetNode().ActiveSelf() ? " active" : ""));
    });
    world.Open(OpenWindowRequest::Of<HudWindow>());
    // The hud is still growing at 0.3 s, so the open signal must not have been sent yet; at 0.4 s
    // the show is over.
    world.Seconds(0.3);
    EXPECT_TRUE(seen.empty());
    world.Seconds(0.1);
    world.Close(WindowLayers::UI);
    world.Seconds(0.5);
    EXPECT_EQ(seen, (std::vector<std::string>{"open HudWindow", "close HudWindow"}));
}

// The queue, delay list and manager called directly, with the lines each
// call logs (level and text).
struct ServiceLogCase {
    const char* name;
    std::function<void(WindowsWorld&)> act;
    // All lines the call logs, in order; an extra or missing line fails the case as well.
    std::vector<engine::LogLine> lines;
};
void PrintTo(const ServiceLogCase& c, std::ostream* os) {
    *os << c.name;
}

class ServiceLogTest : public WindowServiceTest, public ::testing::WithParamInterface<ServiceLogCase> {};

TEST_P(ServiceLogTest, Lines) {
    const ServiceLogCase& c = GetParam();
    // Drops the lines logged while the world started up.
    world.log.TakeNew();
    c.act(world);
    std::vector<engine::LogLine> lines = world.log.TakeNew();
    // ASSERT because the loop runs over the logged lines and uses the same index on the expected
    // ones.
    ASSERT_EQ(lines.size(), c.lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].level, c.lines[i].level) << lines[i].text;
        EXPECT_EQ(lines[i].text, c.lines[i].text);
    }
}

// An unchecked downcast, like the one in Delayed(): it needs the world to bind the interface to
// this class.
std::shared_ptr<WindowQueueService> Queue(WindowsWorld& w) {
    return std::static_pointer_cast<WindowQueueService>(w.Get<IWindowQueueService>());
}

using engine::LogLevel;

INSTANTIATE_TEST_SUITE_P(
    Services, ServiceLogTest,
    ::testing::Values(
        ServiceLogCase{"QueueTwiceAndFront",
                       [](WindowsWorld& w) {
                           auto notice = OpenWindowRequest::Of<NoticeWindow>();
                           auto panel = OpenWindowRequest::Of<PanelWindow>();
                           // The last argument chooses the end of the queue: true appends, false
                           // puts the request in front. The notice goes in first, its repeat is
                           // refused with a warning even though it asks for the front, and the
                           // panel then goes before it, which gives {panel, notice}.
                           Queue(w)->AddOptionsToQueue(notice, WindowLayers::Popup, true);
                           Queue(w)->AddOptionsToQueue(notice, WindowLayers::Popup, false);
                           Queue(w)->AddOptionsToQueue(panel, WindowLayers::Popup, false);
                           EXPECT_EQ(Queue(w)->GetWindowsFromQueue(WindowLayers::Popup),
                                     (std::vector<OpenWindowRequestPtr>{panel, notice}));
                           EXPECT_EQ(Queue(w)->GetWindowFromQueue(WindowLayers::Popup), panel);
                           // Uniqueness is judged per layer: the notice is queued on Popup, so it
                           // is a duplicate there and still unique on UI.
                           EXPECT_FALSE(Queue(w)->IsWindowQueueUnique(WindowLayers::Popup, notice));
                           EXPECT_TRUE(Queue(w)->IsWindowQueueUnique(WindowLayers::UI, notice));
                       },
                       {{LogLevel::Info,
                         "Registering window NoticeWindow in layer: Popup in queue. "
                         "WindowQueueService"},
                        {LogLevel::Warning,
                         "Window NoticeWindow in layer: Popup is already registered in "
                         "queue!. WindowQueueService"},
                        {LogLevel::Info,
                         "Registering window PanelWindow in layer: Popup in queue. "
                         "WindowQueueService"}}},
        ServiceLogCase{"NullRequests",
                       [](WindowsWorld& w) {
                           Queue(w)->AddOptionsToQueue(nullptr, WindowLayers::Popup, true);
                           Queue(w)->RemoveOptionsFromQueue(nullptr, WindowLayers::UI);
                           // The null request was not stored, and reading an empty queue gives
                           // null without logging a line, as only the two warnings are expected.
                           EXPECT_EQ(Queue(w)->GetWindowFromQueue(WindowLayers::Popup), nullptr);
                       },
                       {{LogLevel::Warning, "Window request is null, layer: Popup. WindowQueueService"},
                        {LogLevel::Warning, "Window type is null, layer: UI. WindowQueueService"}}},
        ServiceLogCase{"RestoreWithNothingOpen",
                       [](WindowsWorld& w) { Queue(w)->RestoreWindowOptions(WindowLayers::UI); },
                       {{LogLevel::Warning, "Window is empty, layer: UI. WindowQueueService"}}},
        ServiceLogCase{"RemoveNoDelayed",
                       [](WindowsWorld& w) { w.Get<IWindowDelayService>()->RemoveDelayedWindows({}); },
                       {{LogLevel::Warning, "Open window requests is zero. WindowDelayService"}}},
        ServiceLogCase{"ManagerHidesNoWindow",
                       [](WindowsWorld& w) {
                           bool done = false;
                           w.Popups().HideWindow(nullptr, AnimationOptions::None, [&] { done = true; });
                           // With no window to hide, the manager warns and does not run the
                           // callback, so a caller must not count on it being called.
                           EXPECT_FALSE(done);
                       },
                       {{LogLevel::Warning, "Window is null, Popup"}}}),
    [](const ::testing::TestParamInfo<ServiceLogCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace windows_test
