// End-to-end: the ship's forms and the two views through the driver. From a
// save with one step of the first module left: the purchase that completes
// it, the morph on its timings (and a tick during it), the ship level raised
// once, the switch to the overview and back; and a save at the highest ship
// level opening on the third form.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GalleonProcess.h"
#include "support/TempFolder.h"

namespace {

// Levels in definition order: by type, then module.
size_t LevelIndex(int module, int type) {
    return static_cast<size_t>((type - 1) * 3 + (module - 1));
}
constexpr int Armory = 6;
constexpr const char* Clouds = "GameRoot/World/Ship/Sway/Clouds/Cloud1";

struct ShipFormsTest : ::testing::Test {
    testing_support::TempFolder data;

    void WriteSave(const std::vector<int>& levels, int shipLevel) {
        std::filesystem::create_directories(data.Path() / "Saves");
        std::ofstream(data.Path() / "Saves" / "SaveData.data") << nlohmann::json{
            {"savedMoney", 1e6},
            {"upgradableLevelsKey", nlohmann::json::array()},
            {"upgradableLevelsVal", levels},
            {"shipLevel", shipLevel}}.dump();
    }
    static nlohmann::json World(GalleonProcess& galleon) { return galleon.Send({{"cmd", "state"}})["world"]; }
    static void Advance(GalleonProcess& galleon, double seconds) {
        galleon.Send({{"cmd", "advance"}, {"seconds", seconds}});
    }
    static double Time(GalleonProcess& galleon) { return galleon.Send({{"cmd", "state"}})["time"]; }
    static double Money(GalleonProcess& galleon) { return galleon.Send({{"cmd", "state"}})["money"]; }
    static bool Shown(GalleonProcess& galleon, const std::string& path) {
        return galleon.Send({{"cmd", "inspect"}, {"path", path}})["activeSelf"].get<bool>();
    }
};

TEST_F(ShipFormsTest, CompletingTheFirstModule_MorphsOnceOnItsTimings_ThenTheViewsSwitch) {
    std::vector<int> levels(21, 0);
    for (int type = 1; type <= 7; ++type) {
        levels[LevelIndex(1, type)] = 10;
    }
    levels[LevelIndex(1, Armory)] = 9;
    WriteSave(levels, 0);
    GalleonProcess galleon({"--headless", "--driver", "--data-dir", data.Path().string()});

    // The first tick tells the income's period.
    Advance(galleon, 2);
    const double before = Money(galleon);
    while (Money(galleon) == before && Time(galleon) < 40) {
        Advance(galleon, 0.25);
    }
    const double firstTick = Time(galleon);
    const double fullTick = Money(galleon) - before;
    ASSERT_GT(fullTick, 30) << "seven rooms bought multiply the base income";
    nlohmann::json world = World(galleon);
    EXPECT_EQ(world["view"], "upgrade");
    EXPECT_EQ(world["form"], 1);
    EXPECT_EQ(world["morphing"], false);

    // The armory's panel; then, as a player can, an item pressed and at
    // once the last step bought, so the item's focus comes after the morph began.
    Advance(galleon, firstTick + 15.5 - Time(galleon));
    ASSERT_EQ(galleon.Send({{"cmd", "tap"}, {"upgradable", {{"module", 1}, {"type", Armory}}}})["ok"], true);
    Advance(galleon, 1.2);
    const nlohmann::json items = galleon.Send({{"cmd", "find"}, {"component", "UpgradableUIItemView"}});
    ASSERT_FALSE(items["nodes"].empty()) << items.dump();
    galleon.Send({{"cmd", "click"}, {"path", items["nodes"][0]["path"]}});
    galleon.Send({{"cmd", "advance"}, {"frames", 2}});
    const double money = Money(galleon);
    const nlohmann::json press = galleon.Send({{"cmd", "press"}, {"text", "UPGRADE"}});
    ASSERT_EQ(press["ok"], true) << press.dump();
    galleon.Send({{"cmd", "advance"}, {"frames", 2}});
    const double start = Time(galleon);
    const double paid = Money(galleon);
    EXPECT_LT(paid, money) << "the last step is paid";
    ASSERT_GT(firstTick + 20, start + 0.5) << "the next tick falls in the morph";
    ASSERT_LT(firstTick + 20, start + 3.9);
    EXPECT_EQ(galleon.Send({{"cmd", "state"}})["shipLevel"], 1);

    struct Moment {
        double at;
        nlohmann::json form;
        bool clouds;
    };
    for (const Moment& m : std::vector<Moment>{{0.5, 1, true}, {1.5, nullptr, true}, {4.1, 2, true}}) {
        Advance(galleon, start + m.at - Time(galleon));
        world = World(galleon);
        EXPECT_EQ(world["form"], m.form) << "at " << m.at;
        EXPECT_EQ(world["morphing"], true) << "at " << m.at;
        EXPECT_EQ(Shown(galleon, Clouds), m.clouds) << "at " << m.at;
    }
    // The tick of the period that fell in the morph, with no room on show: the base 30.
    EXPECT_NEAR(Money(galleon) - paid, 30, 1e-3);
    Advance(galleon, start + 5.1 - Time(galleon));
    world = World(galleon);
    EXPECT_EQ(world["morphing"], false);
    EXPECT_FALSE(Shown(galleon, Clouds)) << "the covers are gone at 5 s";
    EXPECT_EQ(galleon.Send({{"cmd", "state"}})["shipLevel"], 1) << "raised once";
    // Every room of the new form shows its first decoration.
    for (const char* room : {"CaptainsCabin", "Kitchen", "Repair"}) {
        EXPECT_TRUE(
            Shown(galleon, std::string("GameRoot/World/Ship/Sway/Rooms/SecondShip/") + room + "/Decor.1"))
            << room;
    }

    // To the overview and back: a press 0.5 s into a switch is dropped, one at 1.2 s switches back.
    const nlohmann::json overview = galleon.Send({{"cmd", "press"}, {"text", "OVERVIEW"}});
    ASSERT_EQ(overview["ok"], true) << overview.dump();
    galleon.Send({{"cmd", "advance"}, {"frames", 2}});
    const double pressed = Time(galleon);
    world = World(galleon);
    EXPECT_EQ(world["view"], "overview");
    EXPECT_EQ(world["switching"], true);
    Advance(galleon, pressed + 0.5 - Time(galleon));
    galleon.Send({{"cmd", "click"}, {"path", overview["path"]}});
    galleon.Send({{"cmd", "advance"}, {"frames", 2}});
    Advance(galleon, pressed + 1.1 - Time(galleon));
    world = World(galleon);
    EXPECT_EQ(world["view"], "overview") << "the press during the switch was dropped";
    EXPECT_EQ(world["switching"], false);
    Advance(galleon, pressed + 1.2 - Time(galleon));
    const nlohmann::json back = galleon.Send({{"cmd", "press"}, {"text", "UPGRADE"}});
    ASSERT_EQ(back["ok"], true) << back.dump();
    Advance(galleon, 1.5);
    world = World(galleon);
    EXPECT_EQ(world["view"], "upgrade");
    EXPECT_EQ(world["selected"], (nlohmann::json{{"module", 2}, {"type", 1}}))
        << "arriving focuses the captain's cabin of the second form";
    EXPECT_EQ(galleon.Send({{"cmd", "quit"}})["ok"], true);
    EXPECT_EQ(galleon.Wait(), 0);
}

TEST_F(ShipFormsTest, ASavedShipLevelOfTwoStartsInTheThirdForm) {
    WriteSave(std::vector<int>(21, 0), 2);
    GalleonProcess galleon({"--headless", "--driver", "--data-dir", data.Path().string()});
    Advance(galleon, 2);
    EXPECT_EQ(World(galleon)["form"], 3);
    EXPECT_EQ(galleon.Send({{"cmd", "tap"}, {"upgradable", {{"module", 3}, {"type", 1}}}})["ok"], true);
}

}  // namespace
