// End-to-end: the interface of the game scene through the driver of the real
// binary: the counter shows the saved money, the income tick every 20 s, the
// M key, a tapped room's panel and its UPGRADE button, and the voyage's end
// in a scenario scene with its reward saved.

#include <gtest/gtest.h>

#include <fstream>

#include "GalleonProcess.h"
#include "support/TempFolder.h"

namespace {

TEST(InterfaceTest, CounterIncomeMoneyKeyAndTheVoyageToItsScenarioScene) {
    testing_support::TempFolder data;
    std::filesystem::create_directories(data / "Saves");
    std::ofstream(data / "Saves" / "SaveData.data") << R"({"savedMoney":4321.0,"shipLevel":0})";
    GalleonProcess galleon({"--headless", "--driver", "--data-dir", data.Path().string()});
    auto advanceTo = [&galleon](double time) {
        const double now = galleon.Send({{"cmd", "state"}})["time"];
        return galleon.Send({{"cmd", "advance"}, {"seconds", time - now}});
    };

    galleon.Send({{"cmd", "advance"}, {"frames", 30}});
    nlohmann::json state = galleon.Send({{"cmd", "state"}});
    ASSERT_EQ(state["scene"], 2);
    EXPECT_EQ(state["windows"]["UI"], "MoneyCounterUIView");
    EXPECT_EQ(state["moneyText"], "4.32K");
    EXPECT_EQ(state["money"], 4321.0);
    EXPECT_LT(state["voyage"]["fill"].get<double>(), 0.01);

    // The tick's period runs from the counter's opening in the first frames.
    advanceTo(19.5);
    EXPECT_EQ(galleon.Send({{"cmd", "state"}})["money"], 4321.0) << "no tick before 20 s";
    advanceTo(20.5);
    state = galleon.Send({{"cmd", "state"}});
    const double tick = state["money"].get<double>() - 4321.0;
    EXPECT_GE(tick, 30.0) << "the base income, times the incomes of the rooms on show";
    EXPECT_NE(state["moneyText"], "4.32K");
    advanceTo(40.0);
    EXPECT_EQ(galleon.Send({{"cmd", "state"}})["money"], 4321.0 + tick) << "one tick a period";
    advanceTo(40.5);
    EXPECT_EQ(galleon.Send({{"cmd", "state"}})["money"], 4321.0 + 2 * tick);

    galleon.Send({{"cmd", "key"}, {"code", "M"}});
    galleon.Send({{"cmd", "advance"}, {"frames", 1}});
    state = galleon.Send({{"cmd", "state"}});
    const double afterKey = 4321.0 + 2 * tick + 100;
    EXPECT_EQ(state["money"], afterKey) << "M adds 100";

    // The captain's cabin, bought at the start, in the panel: UPGRADE at its upgrade price.
    const nlohmann::json cabin = nlohmann::json::parse(std::ifstream(
        std::string(GALLEON_ASSETS_DIR) + "/Resources/ScriptableObjects/FirstShip/CaptainsCabin.json"));
    ASSERT_EQ(galleon.Send({{"cmd", "tap"}, {"upgradable", {{"module", 1}, {"type", 1}}}})["ok"], true);
    galleon.Send({{"cmd", "advance"}, {"seconds", 2}});
    state = galleon.Send({{"cmd", "state"}});
    EXPECT_EQ(state["windows"]["Popup"], "UpgradeUIView");
    EXPECT_EQ(state["levels"][0]["level"], 1);
    nlohmann::json press = galleon.Send({{"cmd", "press"}, {"text", "UPGRADE"}});
    ASSERT_EQ(press["ok"], true) << press.dump();
    galleon.Send({{"cmd", "advance"}, {"frames", 2}});
    state = galleon.Send({{"cmd", "state"}});
    EXPECT_EQ(state["levels"][0]["level"], 2);
    EXPECT_EQ(state["money"], afterKey - cabin["UpgradeCost"].get<double>());
    // The next period pays the tick of the raised income.
    advanceTo(59.5);
    const double beforeTick = galleon.Send({{"cmd", "state"}})["money"];
    advanceTo(60.5);
    const double raisedTick = galleon.Send({{"cmd", "state"}})["money"].get<double>() - beforeTick;
    EXPECT_GT(raisedTick, tick);

    advanceTo(150.0);
    state = galleon.Send({{"cmd", "state"}});
    EXPECT_NEAR(state["voyage"]["fill"].get<double>(), 0.5, 0.01);
    // The same seen through find and inspect.
    const nlohmann::json found = galleon.Send({{"cmd", "find"}, {"name", "MoneyText"}});
    ASSERT_EQ(found["nodes"].size(), 1u) << found.dump();
    EXPECT_EQ(found["nodes"][0]["text"], state["moneyText"]);
    const nlohmann::json ship =
        galleon.Send({{"cmd", "inspect"}, {"path", "GameRoot/HUD/Safe/VoyageBar/Ship"}});
    EXPECT_NEAR(ship["anchoredPosition"][0].get<double>(), state["voyage"]["fill"].get<double>() * 756, 0.5)
        << ship.dump();
    EXPECT_EQ(galleon.Send({{"cmd", "find"}, {"component", "ProgressBarSync"}})["nodes"][0]["path"],
              "GameRoot/HUD/Safe/VoyageBar");
    advanceTo(299.5);
    const double beforeEnd = galleon.Send({{"cmd", "state"}})["money"];
    advanceTo(301.0);
    state = galleon.Send({{"cmd", "state"}});
    const int scene = state["scene"];
    ASSERT_TRUE(scene == 4 || scene == 5) << state.dump();
    const double reward = scene == 5 ? 3000 : 1000;
    const double money = state["money"];
    EXPECT_TRUE(money == beforeEnd + reward || money == beforeEnd + reward + raisedTick)
        << "the reward of scene " << scene << ", and maybe the tick that falls with it: " << money;
    EXPECT_EQ(state["windows"]["UI"], nullptr) << "every window closed";
    EXPECT_EQ(galleon.Send({{"cmd", "press"}, {"text", "UPGRADE"}})["error"],
              "no active, interactable button shows 'UPGRADE'");

    galleon.Send({{"cmd", "quit"}});
    EXPECT_EQ(galleon.Wait(), 0);
    const nlohmann::json saved = nlohmann::json::parse(std::ifstream(data / "Saves" / "SaveData.data"));
    // The file holds the single-precision money in seven significant digits.
    EXPECT_FLOAT_EQ(saved["savedMoney"].get<float>(), static_cast<float>(money)) << "the reward is kept";
}

}  // namespace
