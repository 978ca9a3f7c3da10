// The driver's "press": a tap on the one active, interactable button whose
// label shows a text, through the engine's input.

#include <gtest/gtest.h>

#include "ClickCommand.h"
#include "Driver.h"
#include "GameScreen.h"

namespace {

using ui_test::GameScreen;

TEST(PressCommandTest, PressesTheOneButtonShowingTheText_AndRefusesNoneOrSeveral) {
    GameScreen screen;
    screen.WriteSave(10000);
    screen.Boot();
    galleon::Driver driver(*screen.engine);
    galleon::ClickCommand clicks(*screen.engine, driver);
    // The fourth first-ship definition is shown with nothing bought, so its button reads BUY and
    // the item buttons for the module's 7 rooms all read 0. That is where the count in the
    // ambiguous case comes from.
    screen.FocusAndShow(
        screen.Balance().GetModelsByType(Game::ModuleType::FirstShip).at(3)->upgradableScriptable->Key());
    // Read before the press, because the purchase raises the level and with it the price the model
    // reports.
    const float price = screen.Balance().GetModelsByType(Game::ModuleType::FirstShip).at(3)->CurrentPrice();

    struct Case {
        const char* line;
        const char* answer;  // the start of the answer's text
    };
    // The refusals come first because they leave the game as it was; BUY comes last because it
    // spends money and changes the label.
    for (const Case& c : {
             Case{R"({"cmd":"press","text":"NOPE"})",
                  R"({"error":"no active, interactable button shows 'NOPE'","ok":false})"},
             Case{R"({"cmd":"press","text":"0"})", R"({"error":"7 buttons show '0': )"},
             Case{R"({"cmd":"press"})",
                  R"({"error":"press needs the \"text\" of a button's label","ok":false})"},
             Case{R"({"cmd":"press","text":"BUY"})",
                  R"({"ok":true,"path":"GameRoot/Popups/Windows/UpgradeUI/UpgradeButton")"},
         }) {
        const std::string answer = driver.HandleLine(c.line);
        // Cutting the answer to the expected length leaves the rest of it open. An answer that is
        // too short is compared whole and fails.
        EXPECT_EQ(answer.substr(0, std::string(c.answer).size()), c.answer) << c.line << "\n" << answer;
    }
    screen.engine->StepFrames(2);
    EXPECT_EQ(screen.Data().Money(), 10000 - price) << "the tap reached the button";
    EXPECT_EQ(screen.Panel().upgradeTextOnButton->GetText(), "UPGRADE");
}

}  // namespace
