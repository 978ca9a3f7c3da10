/*
 * Feeds simulated touches, mouse clicks and scrolling to a pointer catcher and checks the signals
 * that come out of it. The CatcherFixture tests make a gesture, then read the journal, where a
 * signal leaves its kind and the pointer's id. Taking the journal also empties it, so a later
 * gesture in the same test is compared by itself. The LooseCatcher tests build their own scene
 * instead, because they need to control whether a context exists and how far up the hierarchy the
 * catcher has to search.
 */
#include <gtest/gtest.h>

#include "CatcherFixture.h"
#include "inject/Context.h"
#include "inject/ViewRegistration.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

namespace input_test {
namespace {

using Lines = std::vector<std::string>;

TEST_F(CatcherFixture, InstallerBindsOneInstanceOfEachSignalInItsContext) {
    EXPECT_TRUE(log.Contains("[CONTEXT::Binding] EventCatcherInstaller (Core.Input.EventCatcherInstaller)"));
    auto& binder = Context().Injection();
    // Asking twice and getting the same pointer shows that the binding is shared and not made anew
    // per request. The next check shows that the catcher was injected with that same object, so
    // listeners added through the binder hear this catcher.
    EXPECT_EQ(binder.Get<Core::Input::OnClickSignal>(), binder.Get<Core::Input::OnClickSignal>());
    EXPECT_EQ(catcher->onClickSignal, binder.Get<Core::Input::OnClickSignal>());
    EXPECT_TRUE(catcher->registeredWithContext());
    EXPECT_EQ(catcher->GetContext(), &Context());
}

TEST_F(CatcherFixture, PressAndReleaseInPlace_DownUpClickInThatOrder) {
    Down(0, {500, 800});
    Up(0);
    EXPECT_EQ(journal.Take(), (Lines{"down(0)", "up(0)", "click(0)"}));

    // The same gesture with the mouse: its left button is reported with id -1, while a touch keeps
    // its finger id.
    input.MovePointer({300, 300});
    input.PressMouseButton(engine::MouseButton::Left);
    // A frame must pass between press and release, or both would fall into the same step.
    engine->Step();
    input.ReleaseMouseButton(engine::MouseButton::Left);
    engine->Step();
    EXPECT_EQ(journal.Take(), (Lines{"down(-1)", "up(-1)", "click(-1)"}));
}

TEST_F(CatcherFixture, DragBetweenPressAndRelease_IsNoClick_AWobbleBelowTheThresholdStillIs) {
    Down(0, {500, 800});
    // The offset is 4 across and 3 down, and sqrt(16 + 9) = 5.
    Move(0, {504, 803});  // 5 px: under the event system's threshold
    Up(0);
    EXPECT_EQ(journal.Take(), (Lines{"down(0)", "up(0)", "click(0)"}));

    Down(0, {500, 800});
    // Two moves of 40 px each give one drag apiece, and the release that follows is an up without
    // a click.
    Move(0, {540, 800});
    Move(0, {580, 800});
    Up(0);
    EXPECT_EQ(journal.Take(), (Lines{"down(0)", "drag(0)", "drag(0)", "up(0)"}));
}

TEST_F(CatcherFixture, TwoFingers_ASecondPressRearmsTheClick_ADragOfEitherDisarmsIt) {
    Down(0, {300, 800});
    Move(0, {360, 800});  // A drags: no click armed
    Down(1, {700, 800});  // B's press arms it again
    Up(0);                // so A's release clicks
    EXPECT_EQ(journal.Take(), (Lines{"down(0)", "drag(0)", "down(1)", "up(0)", "click(0)"}));

    // B's press had armed the click, but its own drag now disarms it, so only the up follows. The
    // armed state is shared by both fingers and is not kept per finger.
    Move(1, {760, 800});
    Up(1);
    EXPECT_EQ(journal.Take(), (Lines{"drag(1)", "up(1)"}));

    // A release does not disarm: the other finger's release clicks as well.
    Down(0, {300, 800});
    Down(1, {700, 800});
    Up(0);
    Up(1);
    EXPECT_EQ(journal.Take(), (Lines{"down(0)", "down(1)", "up(0)", "click(0)", "up(1)", "click(1)"}));
}

TEST_F(CatcherFixture, PointerList_InPressOrder_LiveWhileHeld_NoneOutsideTheList) {
    EXPECT_EQ(catcher->pointerCount(), 0);
    EXPECT_EQ(catcher->GetPointer(0), nullptr);

    Down(0, {300, 800});
    Down(1, {700, 800});
    ASSERT_EQ(catcher->pointerCount(), 2);
    // The argument is a position in press order, not a pointer id; the two merely coincide here.
    EXPECT_EQ(catcher->GetPointer(0)->pointerId, 0);
    EXPECT_EQ(catcher->GetPointer(1)->pointerId, 1);
    EXPECT_EQ(catcher->GetPointer(2), nullptr);
    EXPECT_EQ(catcher->GetPointer(-1), nullptr);

    Move(1, {720, 900});
    // A held pointer's entry follows its moves, so the position is the current one and not that of
    // the press.
    EXPECT_EQ(catcher->GetPointer(1)->position, engine::Vec2(720, 900));

    Up(0);
    ASSERT_EQ(catcher->pointerCount(), 1);
    // Once finger 0 lifts, the list closes up and finger 1 moves from index 1 to index 0. An index
    // is therefore not a lasting handle for a finger.
    EXPECT_EQ(catcher->GetPointer(0)->pointerId, 1);
    Up(1);
    EXPECT_EQ(catcher->pointerCount(), 0);
}

TEST_F(CatcherFixture, ScrollOverThePlayArea_IsRebroadcast) {
    // The pointer is first put over the play area, since scrolling goes to whatever lies under it.
    input.MovePointer({540, 960});
    input.Scroll({0, 2});
    engine->Step();
    EXPECT_EQ(journal.Take(), (Lines{"scroll(-1)"}));
}

TEST_F(CatcherFixture, AuthoredReactionsRunBeforeTheSignal) {
    engine::Connection authored =
        catcher->OnDown([this](const engine::PointerEvent&) { journal.lines.push_back("authored"); });
    // Both listeners write to the same journal, so the order of its lines is the order of the
    // calls.
    Down(0, {500, 800});
    EXPECT_EQ(journal.Take(), (Lines{"authored", "down(0)"}));
}

TEST_F(CatcherFixture, AWindowAboveThePlayAreaKeepsItsTapsToItself) {
    engine::Node& window = root->AddChild("Window");
    window.AddComponent<engine::Canvas>().SetSortOrder(10);
    window.AddComponent<engine::CanvasHitTester>();
    engine::Node& panel = window.AddChild("Panel");
    engine::RequireRect(panel).SetSizeDelta({400, 400});  // centred on the screen
    panel.AddComponent<engine::Image>();
    engine->Step();

    Down(0, {540, 960});
    Up(0);
    EXPECT_TRUE(journal.Take().empty());
    // The first tap hit the panel at the screen's centre. This one is near a corner the panel does
    // not cover, so it reaches the play area although the window's canvas is still on top.
    Down(0, {100, 100});
    Up(0);
    EXPECT_EQ(journal.Take(), (Lines{"down(0)", "up(0)", "click(0)"}));
}

TEST_F(CatcherFixture, DestroyedCatcher_LeavesItsContext) {
    ASSERT_TRUE(Context().HasView(*catcher));
    catcher->GetNode().Destroy();
    engine->Step();
    EXPECT_EQ(Context().ViewCount(), 0u);
}

// Registration without a context of its own.
struct LooseCatcher : ::testing::Test {
    engine::CaptureLog log;
    testing_support::TestEngine engine;

    // Nests the catcher under the given number of extra levels and runs one frame, in which
    // registration is tried. The flag is set inside the scene callback, before that frame, because
    // registration depends on it. The scene owns the catcher, so the returned reference lasts only
    // as long as its node.
    Core::Input::PointerEventCatcher& Build(int depth, bool requiresContext = true) {
        Core::Input::PointerEventCatcher* made = nullptr;
        engine.LoadScene([&](engine::Scene& scene) {
            engine::Node* parent = &scene.CreateRoot("Loose");
            for (int i = 0; i < depth; ++i) {
                parent = &parent->AddChild("Level" + std::to_string(i));
            }
            made = &Core::Input::AddPlayAreaCatcher(*parent);
            made->setRequiresContext(requiresContext);
        });
        engine->Step();
        return *made;
    }
};

TEST_F(LooseCatcher, NoContextAnywhere_LogsTheNoContextErrorWithTheView) {
    auto& catcher = Build(0);
    EXPECT_FALSE(catcher.registeredWithContext());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (Lines{std::string(engine::inject::NoContextText) +
                     "\nView: PointerEventCatcher (Core.Input.PointerEventCatcher)"}));
}

TEST_F(LooseCatcher, HierarchyDeeperThanTheWalk_LogsTheLoopLimitText) {
    Build(120);
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with this prefix.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error)[0].rfind(
                  std::string(engine::inject::NoContextLoopLimitText) + "\nView: ", 0),
              0u);
}

TEST_F(LooseCatcher, NotRequiringAContext_StaysUnregisteredQuietly) {
    auto& catcher = Build(0, false);
    EXPECT_FALSE(catcher.registeredWithContext());
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(LooseCatcher, OutsideAnyContextHierarchy_JoinsTheFirstContext) {
    Core::Input::PointerEventCatcher* made = nullptr;
    engine.LoadScene([&](engine::Scene& scene) {
        engine::Node& app = scene.CreateRoot("AppRoot");
        app.AddComponent<CatcherRoot>();
        auto& installer =
            app.AddChild("EventCatcherInstaller").AddComponent<Core::Input::EventCatcherInstaller>();
        app.GetComponent<CatcherRoot>()->Installers.emplace_back(&installer);
        // The catcher sits under a different root, so walking up its parents finds no context and
        // only the fallback to the first one can register it.
        made = &Core::Input::AddPlayAreaCatcher(scene.CreateRoot("Elsewhere"));
    });
    engine->Step();
    EXPECT_TRUE(made->registeredWithContext());
    // Registration alone is not enough: a signal that is set shows that injection ran as well.
    EXPECT_NE(made->onClickSignal, nullptr);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace input_test
