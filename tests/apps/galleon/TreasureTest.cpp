// End-to-end: money picked up in the main scene through the driver: a
// floating chest, the first form's money pile and its refill bar, and the
// crew's markers.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "GalleonProcess.h"
#include "support/TempFolder.h"

namespace {

// Picks up money as a player would: a node is found, tapped at its screen position, and the change
// in the money state is compared with the amount shown. The fixture boots a new game in an empty
// folder for each of its tests; the folder is declared first because the process takes its path
// and must end before it is removed. Find queries the scene, Shown keeps the active nodes, Tap
// uses the position a node had when it was found, and Read turns its text into a number. The third
// form's test starts its own process, since its save must exist before the boot.
struct TreasureTest : ::testing::Test {
    testing_support::TempFolder data;
    GalleonProcess galleon{{"--headless", "--driver", "--data-dir", data.Path().string()}};

    nlohmann::json State() { return galleon.Send({{"cmd", "state"}}); }
    double Money() { return State()["money"].get<double>(); }
    void Advance(double seconds) { galleon.Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    nlohmann::json Find(const nlohmann::json& what) {
        // Works on a copy, so the caller's filter stays as it was when the command name is added.
        nlohmann::json command = what;
        command["cmd"] = "find";
        return galleon.Send(command)["nodes"];
    }
    nlohmann::json Shown(const char* component) {
        nlohmann::json shown = nlohmann::json::array();
        for (const auto& node : Find({{"component", component}})) {
            // A search can also return inactive nodes, which a player cannot tap.
            if (node["active"] == true) {
                shown.push_back(node);
            }
        }
        return shown;
    }
    nlohmann::json Tap(const nlohmann::json& node) {
        return galleon.Send({{"cmd", "tap"}, {"x", node["screen"][0]}, {"y", node["screen"][1]}});
    }
    // The amount a money text reads: "734", "+300", "1.23K".
    static double Read(std::string text) {
        const bool thousands = !text.empty() && text.back() == 'K';
        // stod stops at the first character it cannot use: "1.23K" gives 1.23, times 1000 is 1230,
        // and "+300" gives 300. An empty text makes stod throw.
        return std::stod(text[0] == '+' ? text.substr(1) : text) * (thousands ? 1000 : 1);
    }
};

TEST_F(TreasureTest, AChestPaysItsTextOnceAndGoesAtHalfASecond_APilePaysItsTextAndRefillsThroughItsBar) {
    Advance(2);
    nlohmann::json state = State();
    ASSERT_EQ(state["scene"], 2);
    EXPECT_EQ(state["world"]["chests"], 3);
    EXPECT_EQ(state["world"]["piles"], 0);

    // A chest.
    const nlohmann::json chests = Shown("PickableChest");
    ASSERT_EQ(chests.size(), 3u);
    double before = Money();
    ASSERT_EQ(Tap(chests[0])["ok"], true);
    // No time is advanced between the two readings, so no income tick can mix into the payment.
    const double paid = Money() - before;
    EXPECT_TRUE(paid >= 100 && paid <= 500 && std::fmod(paid, 100) == 0) << paid;
    const nlohmann::json texts = Find({{"text", "+" + std::to_string(static_cast<int>(paid))}});
    EXPECT_EQ(texts.size(), 1u) << "no text of the amount paid";
    Tap(chests[0]);  // while it shrinks
    // Still measured from the money before the first tap, so a second payment would double the
    // difference.
    EXPECT_EQ(Money() - before, paid) << "the chest paid twice";
    Advance(0.45);
    EXPECT_EQ(State()["world"]["chests"], 2);

    // The first form's pile comes within 29 s.
    double waited = 0;
    // Looks every half second, at most 59 times, which makes 29.5 s.
    while (State()["world"]["piles"] == 0 && waited < 29.5) {
        Advance(0.5);
        waited += 0.5;
    }
    const nlohmann::json piles = Shown("ChestMoneyObjectView");
    ASSERT_EQ(piles.size(), 1u) << "no pile within 29 s";
    const std::string pilePath = piles[0]["path"];
    const nlohmann::json amount =
        galleon.Send({{"cmd", "inspect"}, {"path", pilePath + "/Amount/Model/Board/Label"}});
    ASSERT_EQ(amount["ok"], true) << amount.dump();
    const double offered = Read(amount["text"]);
    EXPECT_GE(offered, 300);
    EXPECT_LE(offered, 500);
    // Read again, because income may have come in during the wait for the pile.
    before = Money();
    ASSERT_EQ(Tap(piles[0])["ok"], true);
    // Amounts from 300 to 500 are written out to the unit, so text and payment can be compared
    // exactly.
    EXPECT_EQ(Money() - before, offered) << "the pile paid other than its text";
    EXPECT_EQ(State()["world"]["piles"], 0);
    const nlohmann::json bar =
        galleon.Send({{"cmd", "inspect"}, {"path", "GameRoot/World/Ship/Bars/Level.0/Bar"}});
    EXPECT_EQ(bar["active"], true) << bar.dump();
    // 9.8 s and then 10.1 s lie on both sides of a refill of 10 s: the pile must be missing at the
    // first and back at the second.
    Advance(9.8);
    EXPECT_EQ(State()["world"]["piles"], 0) << "the pile came back before its bar was full";
    Advance(0.3);
    EXPECT_EQ(State()["world"]["piles"], 1) << "the full bar did not bring the pile back";
    EXPECT_EQ(galleon.Send({{"cmd", "quit"}})["ok"], true);
    EXPECT_EQ(galleon.Wait(), 0);
}

// The third form's pile offers a thousand and more, read in thousands ("1.23K"):
// the pile pays that text to the unit.
TEST(TreasureThirdFormTest, OnlyTheThirdBarGroupShows_AndItsPilePaysItsThousandsText) {
    testing_support::TempFolder data;
    std::filesystem::create_directories(data / "Saves");
    std::ofstream(data / "Saves" / "SaveData.data") << R"({"savedMoney":5000.0,"shipLevel":2})";
    GalleonProcess galleon({"--headless", "--driver", "--data-dir", data.Path().string()});
    galleon.Send({{"cmd", "advance"}, {"seconds", 2}});
    ASSERT_EQ(galleon.Send({{"cmd", "state"}})["world"]["form"], 3);
    for (int level = 0; level < 3; ++level) {
        const std::string group = "GameRoot/World/Ship/Bars/Level." + std::to_string(level);
        // Bar groups count from zero, so the third form owns Level.2 and the other two must be
        // inactive.
        EXPECT_EQ(galleon.Send({{"cmd", "inspect"}, {"path", group}})["active"], level == 2) << group;
    }
    nlohmann::json pile;
    // The pile stays a null value until an active node is found, which ends the wait; otherwise it
    // stops after 29.5 s.
    for (double waited = 0; waited < 29.5 && pile.is_null(); waited += 0.5) {
        galleon.Send({{"cmd", "advance"}, {"seconds", 0.5}});
        const nlohmann::json found = galleon.Send({{"cmd", "find"}, {"component", "ChestMoneyObjectView"}});
        for (const auto& node : found["nodes"]) {
            if (node["active"] == true) {
                pile = node;
            }
        }
    }
    ASSERT_FALSE(pile.is_null()) << "no pile within 29 s";
    // Piles count from one, unlike the bar groups: the third form has Pile.3 but Level.2.
    EXPECT_EQ(pile["path"], "GameRoot/World/Ship/Piles/Pile.3");
    const std::string text =
        galleon.Send({{"cmd", "inspect"},
                      {"path", pile["path"].get<std::string>() + "/Amount/Model/Board/Label"}})["text"];
    ASSERT_EQ(text.back(), 'K') << text;
    // "1.23K" is read as 1.23 and becomes 1230; the multiplication may round, so the payment is
    // compared with a small tolerance.
    const double offered = std::stod(text) * 1000;
    EXPECT_GE(offered, 1000);
    EXPECT_LE(offered, 1500);
    const double before = galleon.Send({{"cmd", "state"}})["money"];
    ASSERT_EQ(galleon.Send({{"cmd", "tap"}, {"x", pile["screen"][0]}, {"y", pile["screen"][1]}})["ok"], true);
    EXPECT_NEAR(galleon.Send({{"cmd", "state"}})["money"].get<double>() - before, offered, 1e-3) << text;
}

TEST_F(TreasureTest, TheCrewsMarkersStandOverOneSailorEach_AndComeAndGo) {
    // Collects the different marker counts seen over 60 steps of half a second, 30 s in all.
    std::set<size_t> counts;
    for (int step = 0; step < 60; ++step) {
        Advance(0.5);
        std::set<std::pair<long, long>> places;
        const nlohmann::json markers = Find({{"component", "ProgressBarHUDObject"}});
        for (const auto& marker : markers) {
            // Positions are rounded to whole pixels, so markers on the same spot fall into one
            // entry: three markers at two places leave a set of two, and the sizes differ.
            places.insert({std::lround(marker["screen"][0].get<double>()),
                           std::lround(marker["screen"][1].get<double>())});
        }
        EXPECT_LE(markers.size(), 3u) << "more markers than sailors on deck";
        EXPECT_EQ(places.size(), markers.size()) << "two markers over one sailor";
        counts.insert(markers.size());
    }
    // Two different counts, say 1 and 2, prove that a marker appeared or went away in between.
    EXPECT_GE(counts.size(), 2u) << "markers neither come nor go";
}

}  // namespace
