// End-to-end: the cheat menu through the driver of the real binary: the
// hold gesture, the game's cheats by their labels, the flag popup flying
// another flag, a scenario scene by its index, and the reset of progress.

#include <gtest/gtest.h>

#include <fstream>

#include "GalleonProcess.h"
#include "support/TempFolder.h"

namespace {

nlohmann::json Fingers(GalleonProcess& galleon, const char* action) {
    nlohmann::json answer;
    for (int id = 0; id < 3; ++id) {
        // Over the money counter, which takes no tap (headless: 1080 x 1920).
        answer = galleon.Send(
            {{"cmd", "pointer"}, {"action", action}, {"id", id}, {"x", 480 + 60 * id}, {"y", 1810}});
    }
    return answer;
}

TEST(CheatsTest, GestureOpensTheScreen_TheGameCheatsActOnTheGame_ByTheirLabels) {
    testing_support::TempFolder data;
    GalleonProcess galleon({"--headless", "--driver", "--cheats", "--data-dir", data.Path().string()});
    auto press = [&galleon](const std::string& label) {
        nlohmann::json answer = galleon.Send({{"cmd", "press"}, {"text", label}});
        galleon.Send({{"cmd", "advance"}, {"frames", 2}});
        return answer;
    };
    auto state = [&galleon] { return galleon.Send({{"cmd", "state"}}); };

    galleon.Send({{"cmd", "advance"}, {"frames", 30}});
    EXPECT_EQ(state()["cheats"], (nlohmann::json{{"installed", true}, {"open", false}, {"page", nullptr}}));
    ASSERT_EQ(Fingers(galleon, "down")["ok"], true);
    galleon.Send({{"cmd", "advance"}, {"frames", 1}});
    galleon.Send({{"cmd", "advance"}, {"seconds", 0.9}});
    EXPECT_EQ(state()["cheats"]["open"], false) << "held 0.9 s";
    galleon.Send({{"cmd", "advance"}, {"seconds", 0.1}});
    EXPECT_EQ(state()["cheats"]["open"], true) << "held 1.0 s";
    Fingers(galleon, "up");
    galleon.Send({{"cmd", "advance"}, {"frames", 2}});

    ASSERT_EQ(press("Game Cheats\ncontext: GameContext ")["ok"], true);
    EXPECT_EQ(state()["cheats"]["page"], "Game Cheats");
    const double money = state()["money"];
    ASSERT_EQ(press("Add 10000 Money")["ok"], true);
    press("Add 10000 Money");
    EXPECT_EQ(state()["money"], money + 20000);
    press("Reset Money");
    EXPECT_EQ(state()["money"], 0.0);

    press("Flag popup");
    galleon.Send({{"cmd", "advance"}, {"seconds", 1}});
    nlohmann::json now = state();
    EXPECT_EQ(now["cheats"]["open"], false);
    EXPECT_EQ(now["windows"]["Popup"], "FlagPopupUIView");
    const std::string banner = "GameRoot/World/Ship/Sway/Forms/Sloop/Ensign/Banner";
    EXPECT_EQ(galleon.Send({{"cmd", "inspect"}, {"path", banner}})["textures"]["_MainTex"],
              "Sprites/Flags/JollyRoger");
    ASSERT_EQ(galleon.Send({{"cmd", "click"}, {"path", "GameRoot/Popups/Windows/FlagPopupUI/Flag3"}})["ok"],
              true);
    galleon.Send({{"cmd", "advance"}, {"frames", 2}});
    EXPECT_EQ(galleon.Send({{"cmd", "inspect"}, {"path", banner}})["textures"]["_MainTex"],
              "Sprites/Flags/NorthernCross");

    // A press on a hidden screen's button is refused: nothing on a shown canvas shows it.
    EXPECT_EQ(galleon.Send({{"cmd", "press"}, {"text", "Scenario <Siege>"}})["ok"], false);
    Fingers(galleon, "down");
    galleon.Send({{"cmd", "advance"}, {"seconds", 1.1}});
    Fingers(galleon, "up");
    galleon.Send({{"cmd", "advance"}, {"frames", 2}});
    EXPECT_EQ(state()["cheats"]["page"], "Game Cheats") << "it opens on the page it closed on";
    ASSERT_EQ(press("Scenario <Siege>")["ok"], true) << "scrolled into view first";
    now = state();
    EXPECT_EQ(now["scene"], 5);
    EXPECT_EQ(now["cheats"]["open"], false);

    Fingers(galleon, "down");
    galleon.Send({{"cmd", "advance"}, {"seconds", 1.1}});
    Fingers(galleon, "up");
    galleon.Send({{"cmd", "advance"}, {"frames", 2}});
    ASSERT_EQ(press("Reset progress")["ok"], true);
    galleon.Send({{"cmd", "advance"}, {"frames", 30}});
    now = state();
    EXPECT_EQ(now["scene"], 2);
    EXPECT_EQ(now["money"], 10000.0);
    EXPECT_EQ(now["cheats"]["open"], false);
    const nlohmann::json saved =
        nlohmann::json::parse(std::ifstream(data / "Saves" / "SaveData.data"), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["savedMoney"], 10000.0) << "the defaults are saved";
    EXPECT_EQ(saved["shipLevel"], 0);
}

TEST(CheatsTest, WithoutTheSwitch_StateSaysNotInstalled) {
    testing_support::TempFolder data;
    GalleonProcess galleon({"--headless", "--driver", "--data-dir", data.Path().string()});
    galleon.Send({{"cmd", "advance"}, {"frames", 30}});
    const bool installed = galleon.Send({{"cmd", "state"}})["cheats"]["installed"];
#ifdef NDEBUG
    EXPECT_FALSE(installed) << "a release build has no cheat menu without --cheats";
#else
    EXPECT_TRUE(installed) << "the debug preset is a development build";
#endif
}

}  // namespace
