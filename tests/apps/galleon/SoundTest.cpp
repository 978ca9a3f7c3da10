// End-to-end: the game's sound through the driver of the real binary, which
// mixes on SDL's dummy driver when headless: the music and the sea from the
// start, a purchase, the upgrade that completes a module and starts the
// ship's morph, and the mute key's choice kept for the next start.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "GalleonProcess.h"
#include "support/TempFolder.h"

namespace {

// The sounds started after the given time, in order.
std::vector<std::string> SoundsSince(const nlohmann::json& state, double time) {
    std::vector<std::string> sounds;
    for (const nlohmann::json& played : state["audio"]["played"]) {
        if (played["time"].get<double>() >= time) {
            sounds.push_back(played["sound"]);
        }
    }
    return sounds;
}

bool Has(const std::vector<std::string>& sounds, const std::string& sound) {
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

TEST(SoundTest, APurchaseAndAMorphAreHeard_AndMuteIsKeptAcrossStarts) {
    testing_support::TempFolder data;
    std::filesystem::create_directories(data / "Saves");
    // The first ship complete but for its crew cabin, not bought (levels by type, then ship).
    std::vector<int> levels(21, 0);
    for (size_t type = 0; type < 7; ++type) {
        levels[type * 3] = 10;
    }
    levels[3] = 0;
    std::ofstream(data / "Saves" / "SaveData.data") << nlohmann::json{
        {"savedMoney", 1000000.0},
        {"shipLevel", 0},
        {"upgradableLevelsVal", levels}}.dump();
    const std::vector<std::string> args = {"--headless", "--driver", "--data-dir", data.Path().string()};
    {
        GalleonProcess galleon(args);
        galleon.Send({{"cmd", "advance"}, {"seconds", 1}});
        nlohmann::json state = galleon.Send({{"cmd", "state"}});
        ASSERT_EQ(state["scene"], 2);
        EXPECT_EQ(state["audio"]["open"], true);
        EXPECT_EQ(state["audio"]["driver"], "dummy");
        EXPECT_EQ(state["audio"]["playingMusic"], "Sounds/SeaSong");
        EXPECT_TRUE(Has(SoundsSince(state, 0), "Sounds/SeaAmbience"));

        // The crew cabin: tapped, its panel opens (a blip), BUY pays (a purchase).
        ASSERT_EQ(galleon.Send({{"cmd", "tap"}, {"upgradable", {{"module", 1}, {"type", 2}}}})["ok"], true);
        galleon.Send({{"cmd", "advance"}, {"seconds", 2}});
        double time = galleon.Send({{"cmd", "state"}})["time"];
        nlohmann::json press = galleon.Send({{"cmd", "press"}, {"text", "BUY"}});
        ASSERT_EQ(press["ok"], true) << press.dump();
        galleon.Send({{"cmd", "advance"}, {"frames", 2}});
        state = galleon.Send({{"cmd", "state"}});
        EXPECT_EQ(state["levels"][3]["level"], 1);
        EXPECT_EQ(SoundsSince(state, time), std::vector<std::string>{"Sounds/Purchase"});

        // Its last level completes the module, and the ship morphs.
        for (int level = 2; level < 10; ++level) {
            ASSERT_EQ(galleon.Send({{"cmd", "press"}, {"text", "UPGRADE"}})["ok"], true) << level;
            galleon.Send({{"cmd", "advance"}, {"frames", 3}});
        }
        galleon.Send({{"cmd", "advance"}, {"seconds", 1}});
        time = galleon.Send({{"cmd", "state"}})["time"];
        press = galleon.Send({{"cmd", "press"}, {"text", "UPGRADE"}});
        ASSERT_EQ(press["ok"], true) << press.dump();
        galleon.Send({{"cmd", "advance"}, {"frames", 2}});
        state = galleon.Send({{"cmd", "state"}});
        EXPECT_EQ(state["levels"][3]["level"], 10);
        const std::vector<std::string> morph = SoundsSince(state, time);
        EXPECT_TRUE(Has(morph, "Sounds/Upgrade")) << nlohmann::json(morph).dump();
        EXPECT_TRUE(Has(morph, "Sounds/MorphSwell")) << nlohmann::json(morph).dump();

        galleon.Send({{"cmd", "key"}, {"code", "N"}});
        galleon.Send({{"cmd", "advance"}, {"frames", 2}});
        EXPECT_EQ(galleon.Send({{"cmd", "state"}})["audio"]["muted"], true);
        galleon.Send({{"cmd", "quit"}});
        EXPECT_EQ(galleon.Wait(), 0);
    }
    GalleonProcess again(args);
    again.Send({{"cmd", "advance"}, {"seconds", 21}});
    const nlohmann::json state = again.Send({{"cmd", "state"}});
    EXPECT_EQ(state["audio"]["muted"], true) << "muting is remembered";
    EXPECT_EQ(SoundsSince(state, 0.5), std::vector<std::string>{}) << "a muted income tick is silent";
    again.Send({{"cmd", "quit"}});
    EXPECT_EQ(again.Wait(), 0);
}

}  // namespace
