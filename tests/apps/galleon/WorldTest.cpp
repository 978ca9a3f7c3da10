// End-to-end: the main scene's world through the driver: the ship's form,
// a tap on a room that flies the camera to it and selects it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GalleonProcess.h"
#include "support/TempFolder.h"

namespace {

// The order of the members matters: data is built first because the arguments of galleon use its
// path, and it is destroyed last, after the process that works in the folder.
struct WorldTest : ::testing::Test {
    testing_support::TempFolder data;
    GalleonProcess galleon{{"--headless", "--driver", "--data-dir", data.Path().string()}};

    // The answer carries ok and, for a tap that landed, the screen x and y it was aimed at. The
    // tests use that point to find out where a room is drawn.
    nlohmann::json TapRoom(int module, int type) {
        return galleon.Send({{"cmd", "tap"}, {"upgradable", {{"module", module}, {"type", type}}}});
    }
};

TEST_F(WorldTest, TapOnTheCaptainsCabin_SelectsItAndBringsItToTheMiddleOfTheScreen) {
    galleon.Send({{"cmd", "advance"}, {"seconds", 2}});
    nlohmann::json state = galleon.Send({{"cmd", "state"}});
    ASSERT_EQ(state["scene"], 2);
    EXPECT_EQ(state["world"]["form"], 1) << "a new game shows the first form";
    EXPECT_TRUE(state["world"]["selected"].is_null());
    const double width = state["screen"]["width"].get<double>();
    const double height = state["screen"]["height"].get<double>();
    // Distance in pixels from the tapped point to the middle of the screen. On a screen 1000 wide
    // and 2000 high, a tap at (800, 1000) is 300 away, which is beyond the 200 that the first
    // check below asks for.
    auto offCentre = [&](const nlohmann::json& tap) {
        return std::hypot(tap["x"].get<double>() - width / 2, tap["y"].get<double>() - height / 2);
    };

    // This answer holds the cabin's place before the camera moves, and the same tap also starts
    // the flight. The second of game time that follows lets the camera arrive before the cabin is
    // measured again.
    const nlohmann::json first = TapRoom(1, 1);
    ASSERT_EQ(first["ok"], true) << first.dump();
    galleon.Send({{"cmd", "advance"}, {"seconds", 1}});
    state = galleon.Send({{"cmd", "state"}});
    EXPECT_EQ(state["world"]["selected"], (nlohmann::json{{"module", 1}, {"type", 1}}));

    // Where the cabin is now: the camera has come to it.
    const nlohmann::json second = TapRoom(1, 1);
    ASSERT_EQ(second["ok"], true) << second.dump();
    // Both limits are shares of the width, so they hold at any resolution. The gap between 0.2 and
    // 0.15 means a camera that stayed still cannot pass both checks.
    EXPECT_GT(offCentre(first), width * 0.2) << "the cabin starts away from the middle";
    EXPECT_LT(offCentre(second), width * 0.15) << "the camera flew to the cabin";
    // The quit command is answered first, then Wait gives the exit code, so a crash during
    // shutdown fails the test as well.
    EXPECT_EQ(galleon.Send({{"cmd", "quit"}})["ok"], true);
    EXPECT_EQ(galleon.Wait(), 0);
}

TEST_F(WorldTest, TapOnARoomThatIsNotThere_IsAnErrorThatSaysWhy) {
    galleon.Send({{"cmd", "advance"}, {"seconds", 2}});
    struct Case {
        nlohmann::json upgradable;
        std::string says;
    };
    // Three different refusals: a valid room that is hidden at the moment, a module outside the
    // range, and a request that lacks its type. Each is matched by a part of its message, so the
    // rest of the wording may change.
    for (const Case& c : std::vector<Case>{
             {{{"module", 2}, {"type", 1}}, "is not shown"},  // the second form's cabin, hidden
             {{{"module", 4}, {"type", 1}}, "\"module\" must be 1 to 3"},
             {{{"module", 1}}, "\"upgradable\" must be"},
         }) {
        const nlohmann::json answer = galleon.Send({{"cmd", "tap"}, {"upgradable", c.upgradable}});
        EXPECT_EQ(answer["ok"], false) << c.upgradable.dump();
        EXPECT_NE(answer["error"].get<std::string>().find(c.says), std::string::npos) << answer.dump();
    }
    EXPECT_TRUE(galleon.Send({{"cmd", "state"}})["world"]["selected"].is_null()) << "nothing was tapped";
}

}  // namespace
