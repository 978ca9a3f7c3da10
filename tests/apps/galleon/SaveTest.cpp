// End-to-end: the game's save across two runs of the real binary.

#include <gtest/gtest.h>

#include <fstream>

#include "GalleonProcess.h"
#include "support/TempFolder.h"

namespace {

// Runs the real binary against temporary data folders and judges its save by the file left behind
// and by what a later run reports. StateAfterBoot is one complete run: it boots, reads the state
// while the process still answers, quits and waits for exit code 0, so the quit save is on disk
// when it returns. Calling it again with the same folder is therefore a restart, and the tests
// edit, spoil or inspect the save between such runs. Tests that need another ending start a
// GalleonProcess themselves.
nlohmann::json StateAfterBoot(const testing_support::TempFolder& data) {
    GalleonProcess galleon({"--headless", "--driver", "--data-dir", data.Path().string()});
    galleon.Send({{"cmd", "advance"}, {"frames", 10}});
    nlohmann::json state = galleon.Send({{"cmd", "state"}});
    galleon.Send({{"cmd", "quit"}});
    EXPECT_EQ(galleon.Wait(), 0);
    return state;
}

TEST(SaveTest, FirstRunStartsWithTenThousand_ASavedGameIsRestoredExactlyAndKeptAtQuit) {
    testing_support::TempFolder data;
    nlohmann::json first = StateAfterBoot(data);
    EXPECT_EQ(first["money"], 10000.0);
    EXPECT_EQ(first["shipLevel"], 0);
    ASSERT_TRUE(std::filesystem::exists(data / "Saves" / "SaveData.data")) << "the game saves on quit";

    // A player's progress, written as the game writes it.
    nlohmann::json save = nlohmann::json::parse(std::ifstream(data / "Saves" / "SaveData.data"));
    // 1234.5 has a finite binary form, so it passes through a float or a double unchanged and can
    // be compared exactly below.
    save["savedMoney"] = 1234.5;
    save["shipLevel"] = 1;
    save["upgradableLevelsVal"][0] = 7;
    save["upgradableLevelsVal"][3] = 2;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the next process opens it.
    std::ofstream(data / "Saves" / "SaveData.data") << save.dump();

    nlohmann::json second = StateAfterBoot(data);
    EXPECT_EQ(second["money"], 1234.5);
    EXPECT_EQ(second["shipLevel"], 1);
    EXPECT_EQ(second["levels"][0]["level"], 7);
    EXPECT_EQ(second["levels"][3]["level"], 2);
    // The second run rewrote the file when it quit; this third run reads that rewritten file.
    EXPECT_EQ(StateAfterBoot(data)["money"], 1234.5) << "the quit save wrote the same progress back";
}

// A phone ending a game in the background, a crash or a killed process: no
// quit event runs. The game has no purchase in the binary's reach yet, so the
// progress at stake is a first run's, which no file holds before.
TEST(SaveTest, AGameKilledWithoutQuit_KeepsItsProgressFromFocusLossPauseOrAMinuteOfPlay) {
    struct Case {
        const char* name;
        nlohmann::json command;
        bool saved;
        bool earned;  // income ticks came before the save
    };
    for (const Case& c : std::initializer_list<Case>{
             {"focus lost", {{"cmd", "focus"}, {"value", false}}, true, false},
             {"paused", {{"cmd", "pause"}, {"value", true}}, true, false},
             {"a minute of play", {{"cmd", "advance"}, {"seconds", 61}}, true, true},
             {"half a minute of play", {{"cmd", "advance"}, {"seconds", 30}}, false, true},
         }) {
        // A new folder per case: a file left by an earlier case would satisfy the check for
        // existence.
        testing_support::TempFolder data;
        {
            GalleonProcess galleon({"--headless", "--driver", "--data-dir", data.Path().string()});
            galleon.Send({{"cmd", "advance"}, {"frames", 10}});
            ASSERT_EQ(galleon.Send(c.command)["ok"], true) << c.name;
        }  // killed
        const std::filesystem::path file = data / "Saves" / "SaveData.data";
        ASSERT_EQ(std::filesystem::exists(file), c.saved) << c.name;
        if (c.saved) {
            nlohmann::json save = nlohmann::json::parse(std::ifstream(file));
            const double money = save["savedMoney"];
            if (c.earned) {
                EXPECT_GT(money, 10000.0) << c.name;
            } else {
                // Ten frames bring no income tick, so a save on focus loss or pause still holds
                // the starting 10000.
                EXPECT_EQ(money, 10000.0) << c.name;
            }
            // Seven upgradable types on three ship modules make 21 levels.
            EXPECT_EQ(save["upgradableLevelsVal"].size(), 21u) << c.name;
            EXPECT_EQ(StateAfterBoot(data)["money"], money) << c.name << ": the next run reads it back";
        }
    }
}

TEST(SaveTest, RelativeDataFolder_IsTakenFromWhereGalleonStarted) {
    testing_support::TempFolder start;
    // With no driver to send a quit, zero seconds lets the run end by itself.
    GalleonProcess galleon({"--headless", "--seconds", "0", "--data-dir", "player-data"},
                           start.Path().string());
    EXPECT_EQ(galleon.Wait(), 0) << galleon.Stderr();
    EXPECT_TRUE(std::filesystem::exists(start / "player-data" / "Saves" / "SaveData.data"));
}

TEST(SaveTest, UnreadableSave_StartsFromDefaults_AndKeepsTheFileForTheRecord) {
    testing_support::TempFolder data;
    std::filesystem::create_directories(data / "Saves");
    std::ofstream(data / "Saves" / "SaveData.data") << "{ this is not a save";
    EXPECT_EQ(StateAfterBoot(data)["money"], 10000.0);
    std::ifstream kept(data / "Saves" / "SaveData.data.unreadable");
    ASSERT_TRUE(kept.good()) << "a player's unreadable progress is kept beside the new save";
    std::string text((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(text, "{ this is not a save");
}

}  // namespace
