// The cheat menu as the game installs it, booted on a test engine: the hold
// gesture, the pages, the game's cheats acting on the game, the flag popup
// changing the ship's flag, and a build without the menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cheats/api/ICheatService.h"
#include "cheats/view/CheatButtonView.h"
#include "cheats/view/CheatEntryViews.h"
#include "cheats/view/CheatMainPageView.h"
#include "cheats/view/CheatPageView.h"
#include "cheats/view/CheatScreenView.h"
#include "cheats/wiring/CheatsSetup.h"
#include "cheats/wiring/ContextCheatsCommands.h"
#include "content/Game.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "game/model/GameDataModel.h"
#include "game/ui/popups/FlagPopupManager.h"
#include "inject/Context.h"
#include "inject/ContextRegistry.h"
#include "rawinput/Input.h"
#include "scene3d/Renderer.h"
#include "sdk_standins/BindSdkStandIns.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

using cheats::CheatScreenView;

// Boots the installed game and offers helpers to find the menu, click by label and hold fingers.
// The log is declared ahead of the engine, so it already exists while the engine is being built,
// and input comes last because it refers into the engine.
struct CheatMenuTest : ::testing::Test {
    engine::CaptureLog log;
    testing_support::TestEngine engine{std::filesystem::path(GALLEON_ASSETS_DIR) / "Resources"};
    engine::Input& input = engine->Extension<engine::Input>();

    // Both switches are written before InstallGame and the first scene load, so everything that
    // runs from there on sees them. An ASSERT in here returns from Boot alone; the calling test
    // still carries on after a failure.
    void Boot(bool installed, bool development) {
        engine::BindSdkStandIns(*engine);
        auto& setup = engine->Extension<cheats::CheatsSetup>();
        setup.installed = installed;
        setup.developmentBuild = development;
        content::InstallGame(*engine);
        engine->Scenes().LoadNow(0);
        // The frame limit turns a start that hangs into a failed assertion instead of an endless
        // loop.
        for (int frame = 0; frame < 600 && !content::StartFinished(*engine); ++frame) {
            engine->Step();
        }
        ASSERT_TRUE(content::StartFinished(*engine));
    }
    // Passes true to search inactive nodes as well, since the screen is inactive while hidden. The
    // result is null when no persistent root holds a screen, which is how the test without the
    // menu uses it.
    CheatScreenView* Screen() {
        for (const auto& root : engine->Scenes().PersistentScene().Roots()) {
            if (auto* screen = root->GetComponentInChildren<CheatScreenView>(true)) {
                return screen;
            }
        }
        return nullptr;
    }
    // Takes the model from the context registered last. It is looked up on each call, so the
    // reference should not be kept across a scene change that replaces the model.
    Game::GameDataModel& Data() {
        auto& contexts = engine->Extension<engine::inject::ContextRegistry>().Contexts();
        return *contexts.back()->Injection().Get<Game::GameDataModel>();
    }
    // The one active button under root whose label shows text, clicked.
    void Press(engine::Node& root, const std::string& text) {
        std::vector<engine::Button*> found;
        for (engine::Button* button : root.GetComponentsInChildren<engine::Button>()) {
            for (engine::Text* label : button->GetNode().GetComponentsInChildren<engine::Text>()) {
                // Compares the text without its markup, so a button showing "Game
                // Cheats\n<size=24>context: GameContext</size> " is pressed as "Game
                // Cheats\ncontext: GameContext ", trailing space included.
                if (label->PlainText() == text) {
                    found.push_back(button);
                }
            }
        }
        // Fails on no match and on several, and returns before front() would read an empty list.
        ASSERT_EQ(found.size(), 1u) << text;
        found.front()->Click();
        engine->Step();
    }
    // Reads the main page's buttons in child order. A node marked for destruction can still be
    // listed among the children, so it is skipped; otherwise a released class would still be
    // counted.
    std::vector<cheats::CheatButtonView*> ClassButtons() {
        std::vector<cheats::CheatButtonView*> buttons;
        for (const auto& child : Screen()->_mainPageView->Root().Children()) {
            auto* button = child->GetComponent<cheats::CheatButtonView>();
            if (button != nullptr && !child->IsDestroying()) {
                buttons.push_back(button);
            }
        }
        return buttons;
    }
    // Uses the ids 0 to count - 1, so a release must pass the same count as the press, or some
    // fingers stay down. A count of zero does nothing, which the mouse case relies on.
    void Fingers(int count, bool down) {
        for (int id = 0; id < count; ++id) {
            if (down) {
                input.TouchDown(id, {540, 1880});  // over the money counter, which takes no tap
            } else {
                input.TouchUp(id);
            }
        }
    }
};

// Each case holds a gesture from its first frame on and reads the screen.
TEST_F(CheatMenuTest, HoldGesture_OpensTheHiddenScreenAfterOneSecond) {
    Boot(true, false);
    ASSERT_NE(Screen(), nullptr);
    struct Case {
        const char* gesture;
        int fingers;
        bool rightMouse;
        double seconds;
        bool opens;
    };
    // The cases sit on both sides of the two limits: 0.9 s against 1.0 s with three fingers, and
    // two fingers against three. The two that must stay shut for other reasons last 2 s, so a
    // short hold can't explain the result.
    const std::vector<Case> cases = {
        {"three fingers, 0.9 s", 3, false, 0.9, false},
        {"three fingers, 1.0 s", 3, false, 1.0, true},
        {"four fingers, 1.0 s", 4, false, 1.0, true},
        {"two fingers, 2 s", 2, false, 2.0, false},
        {"right mouse button outside a development build, 2 s", 0, true, 2.0, false},
    };
    for (const Case& c : cases) {
        // Closes what the case before may have opened, so that IsActive reports on this case
        // alone.
        Screen()->Hide();
        Fingers(c.fingers, true);
        if (c.rightMouse) {
            input.PressMouseButton(engine::MouseButton::Right);
        }
        // This frame starts the hold and is stepped apart, so that the full c.seconds pass after
        // it.
        engine->Step();  // the first frame with the gesture
        engine->StepSeconds(c.seconds);
        EXPECT_EQ(Screen()->IsActive(), c.opens) << c.gesture;
        Fingers(c.fingers, false);
        // Released in every case, pressed or not, which keeps the loop free of a second branch.
        input.ReleaseMouseButton(engine::MouseButton::Right);
        // Frames with nothing held let the gesture end, so the next case starts its own hold from
        // zero.
        engine->StepFrames(2);
    }
    // The second is real time: with the game's clock stopped the gesture still opens it.
    Screen()->Hide();
    engine->SetTimeScale(0);
    Fingers(3, true);
    // One frame to start the hold and sixty more for the second itself.
    engine->StepFrames(61);
    EXPECT_TRUE(Screen()->IsActive()) << "held a second with the clock stopped";
    Fingers(3, false);
    engine->StepFrames(2);
    // Restores the clock, since the steps below measure their second with it running.
    engine->SetTimeScale(1);
    // Closing it while the fingers stay down opens it again on the next frame.
    Screen()->Hide();
    Fingers(3, true);
    engine->Step();
    engine->StepSeconds(1.0);
    ASSERT_TRUE(Screen()->IsActive());
    Screen()->Hide();
    // A single step is enough because hiding the screen does not restart the hold: the second has
    // already passed and the fingers are still down.
    engine->Step();
    EXPECT_TRUE(Screen()->IsActive());
}

// The counterpart of the mouse case in the gesture table: the same button, held for half as long,
// opens the screen once developmentBuild is true.
TEST_F(CheatMenuTest, RightMouseButton_OpensItInADevelopmentBuild) {
    Boot(true, true);
    input.PressMouseButton(engine::MouseButton::Right);
    engine->Step();
    engine->StepSeconds(1.0);
    EXPECT_TRUE(Screen()->IsActive());
}

TEST_F(CheatMenuTest, GamePage_BuiltOnce_ItsCheatsActOnTheGame_AndTheFlagPopupChangesTheShipsFlag) {
    Boot(true, false);
    CheatScreenView& screen = *Screen();
    screen.Show();
    engine::Node& root = screen.GetNode();
    auto* main = screen._mainPageView.Get();
    // Collects the labels with their markup, unlike Press, so the size tags and the trailing space
    // are part of what is checked.
    std::vector<std::string> buttons;
    for (const auto& child : main->Root().Children()) {
        if (auto* button = child->GetComponent<cheats::CheatButtonView>(); button && !child->IsDestroying()) {
            buttons.push_back(button->Text());
        }
    }
    EXPECT_EQ(buttons,
              (std::vector<std::string>{"Game Cheats\n<size=24>context: GameContext</size> ",
                                        "Sound\n<size=24>context: GameContext</size> ", "Cheat Settings"}))
        << "the settings page sorts last, whenever the classes came";
    EXPECT_FALSE(screen._backButton->GetNode().ActiveSelf());

    Press(root, "Game Cheats\ncontext: GameContext ");
    ASSERT_NE(screen.ActivePageClass(), nullptr);
    EXPECT_EQ(screen.ActivePageClass()->Name(), "Game Cheats");
    EXPECT_TRUE(screen._backButton->GetNode().ActiveSelf());
    // Kept to compare addresses after going back and selecting the class again; the same pointer
    // means the page was reused.
    const cheats::CheatPageView* page = screen.PageOf(*screen.ActivePageClass());
    std::vector<std::string> entries;
    for (auto* entry : page->GetNode().GetComponentsInChildren<cheats::CheatOperationView>()) {
        entries.push_back(entry->Reference()->Name());
    }
    EXPECT_EQ(entries, (std::vector<std::string>{
                           "Add 10000 Money", "Reset Money", "Reset progress", "Flag popup", "Hire popup",
                           "Main Scene", "Scenario <Battle>", "Scenario <Siege>", "Scenario <Trade>",
                           "Scenario <Castle Destruction>", "Scenario <Ship Destruction>",
                           "Scenario <Ships Formation>", "Scenario <Finger Track>"}));
    Press(root, "< Back");
    EXPECT_EQ(screen.ActivePageClass(), nullptr);
    Press(root, "Game Cheats\ncontext: GameContext ");
    EXPECT_EQ(screen.PageOf(*screen.ActivePageClass()), page)
        << "a page is built on its first selection only";

    // Taken before the clicks, so the check doesn't depend on the starting amount: two presses add
    // 2 x 10000. Whole amounts of this size are exact in a float, so plain equality holds.
    const float money = Data().Money();
    Press(root, "Add 10000 Money");
    Press(root, "Add 10000 Money");
    EXPECT_EQ(Data().Money(), money + 20000);
    Press(root, "Reset Money");
    EXPECT_EQ(Data().Money(), 0);

    Press(root, "Flag popup");
    EXPECT_FALSE(screen.IsActive()) << "the panel closes before the popup opens";
    // Gives the popup time to open before its node is looked up and read.
    engine->StepSeconds(1.0);
    engine::Node* popup =
        engine->Scenes().ActiveScene()->FindRoot("GameRoot")->Find("Popups/Windows/FlagPopupUI");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ActiveInHierarchy());
    auto* picker = popup->GetComponent<Game::UI::FlagPopupManager>();
    std::vector<std::string> flags;
    for (const auto& item : picker->items) {
        flags.push_back(item.flagTexture);
    }
    // Stops here on another count, because the lines below index items 0 and 2 and compare
    // outlines with lists of four.
    ASSERT_EQ(flags.size(), 4u);
    // Reads the outlines anew on each call, so the same lambda serves before and after the click.
    auto outlines = [&] {
        std::vector<bool> on;
        for (const auto& item : picker->items) {
            on.push_back(item.outline->Enabled());
        }
        return on;
    };
    engine::Node* banner = engine->Scenes()
                               .ActiveScene()
                               ->FindRoot("GameRoot")
                               ->Find("World/Ship/Sway/Forms/Sloop/Ensign/Banner");
    ASSERT_NE(banner, nullptr);
    // A reference and not a copy, so the texture read after the click is the one the ship is drawn
    // with.
    const engine::Material& material = *banner->GetComponent<engine::MeshRenderer>()->GetMaterial();
    EXPECT_EQ(&material, picker->flagMaterial.get()) << "the picker changes the ship's own flag";
    EXPECT_EQ(material.GetTexture("_MainTex"), flags[0]);
    EXPECT_EQ(outlines(), (std::vector<bool>{true, false, false, false}));
    // Index 2 is the third flag: its texture goes onto the material, and its outline is the one
    // left on.
    picker->items[2].button->Click();
    EXPECT_EQ(material.GetTexture("_MainTex"), flags[2]) << "the ship flies the third flag at once";
    EXPECT_EQ(outlines(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(CheatMenuTest, SettingsPage_SwitchFollowsShowOnStart_WrittenByItOrElsewhere) {
    Boot(true, false);
    CheatScreenView& screen = *Screen();
    screen.Show();
    Press(screen.GetNode(), "Cheat Settings");
    auto* toggle =
        screen.PageOf(*screen.ActivePageClass())->GetNode().GetComponentInChildren<cheats::CheatToggleView>();
    ASSERT_NE(toggle, nullptr);
    auto service = engine::inject::FirstContext(*engine)->Injection().Get<cheats::ICheatService>();
    EXPECT_TRUE(toggle->_toggleOn->ActiveSelf()) << "true on a fresh installation";
    // Clicked directly without a step, so the checks below require the switch to redraw within the
    // call and not on the next frame. The same goes for the write through the service further
    // down.
    toggle->_toggleButton->Click();
    EXPECT_FALSE(service->ShowOnStart());
    EXPECT_FALSE(toggle->_toggleOn->ActiveSelf());
    EXPECT_TRUE(toggle->_toggleOff->ActiveSelf());
    service->SetShowOnStart(true);
    EXPECT_TRUE(toggle->_toggleOn->ActiveSelf());
}

TEST_F(CheatMenuTest, WithoutTheMenu_NoInstallerNoScreen_AndNoGestureOpensAnything) {
    Boot(false, false);
    // The log has been captured since before the boot, so these lines would show an installer or a
    // class search that ran at any point during it.
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find("CheatPackageInstaller"), std::string::npos) << line;
        EXPECT_EQ(line.find("cheat classes found"), std::string::npos) << line;
    }
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(engine->Scenes().PersistentScene().FindRoot("AppRoot")->Find("Cheats"), nullptr)
        << "the cheat root goes at once";
    // Holds both gestures at once for 2 s, twice the time that opens the screen when the menu is
    // installed.
    Fingers(3, true);
    input.PressMouseButton(engine::MouseButton::Right);
    engine->StepSeconds(2.0);
    EXPECT_EQ(Screen(), nullptr);
}

// Every game scene replaces the game page; releasing the application-wide
// classes removes their buttons.
TEST_F(CheatMenuTest, NewGameScene_ReplacesTheGamePage_ReleasingRemovesTheSettingsButton) {
    Boot(true, false);
    Screen()->Show();
    // Kept for its address alone: the button belongs to a page that the scene change replaces, so
    // it must not be dereferenced afterwards.
    cheats::CheatButtonView* before = ClassButtons().front();
    Press(Screen()->GetNode(), "Game Cheats\ncontext: GameContext ");
    Press(Screen()->GetNode(), "Main Scene");
    EXPECT_FALSE(Screen()->IsActive());
    // Starting the scene again may take a varying number of frames, so this waits for the finish,
    // up to a limit of 60.
    for (int frame = 0; frame < 60 && !content::StartFinished(*engine); ++frame) {
        engine->Step();
    }
    engine->StepFrames(2);
    ASSERT_EQ(engine->Scenes().ActiveSceneIndex(), 2);
    const std::vector<cheats::CheatButtonView*> after = ClassButtons();
    ASSERT_EQ(after.size(), 3u);  // the game's page, the sound's, the settings'
    EXPECT_NE(after.front(), before) << "a fresh page for the new scene's game";
    EXPECT_EQ(after[1]->Text(), "Sound\n<size=24>context: GameContext</size> ");
    EXPECT_EQ(after.back()->Text(), "Cheat Settings");

    // The command is filled and run by hand, with the service and view taken from the
    // application's context, so no signal is needed to trigger it.
    cheats::ReleaseContextCheatsCommand release;
    auto& injection = engine::inject::FirstContext(*engine)->Injection();
    release.Service = injection.Get<cheats::ICheatService>();
    release.CheatView = injection.Get<cheats::IMainCheatView>();
    release.Execute();
    engine->Step();
    // Of the three buttons, the settings one goes and the two marked with GameContext remain.
    ASSERT_EQ(ClassButtons().size(), 2u);  // the game context's pages stay
    EXPECT_EQ(ClassButtons().front()->Text(), "Game Cheats\n<size=24>context: GameContext</size> ");
}

}  // namespace
