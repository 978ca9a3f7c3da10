// End-to-end: the first-session tutorial through the driver of the real
// binary: its three steps on a fresh save, with the tapped cabin opening its
// panel and the UPGRADE button buying as they do without it; shown once (a
// stored setting), skippable with a tap, and off with --no-tutorial.

#include <gtest/gtest.h>

#include "GalleonProcess.h"
#include "support/TempFolder.h"

namespace {

using Tutorial = GalleonProcess::Tutorial;

// Each call takes a new snapshot from the running process, so call it again after any tap or
// advance; an earlier result does not follow the game.
nlohmann::json TutorialState(GalleonProcess& galleon) {
    return galleon.Send({{"cmd", "state"}})["tutorial"];
}

// Boots to the game scene and lets its first frames run.
GalleonProcess& Boot(GalleonProcess& galleon) {
    // The frames must run before the state is read, as the game moves only when the driver
    // advances it. The scene check is an EXPECT, so a wrong scene is reported but the caller still
    // carries on.
    galleon.Send({{"cmd", "advance"}, {"frames", 30}});
    EXPECT_EQ(galleon.Send({{"cmd", "state"}})["scene"], 2);
    return galleon;
}

// Walks one save through PointAtCabin, ExplainUpgrade and PointAtVoyage, then starts a second
// process on the same data folder to show that the seen flag was stored.
TEST(TutorialTest, PlaysItsStepsOnceWithoutGettingInTheWay) {
    testing_support::TempFolder data;
    {
        // Tutorial::Shown has to be asked for, because a launch without it reports no step at all.
        // The braces end this process before the second one opens the same folder.
        GalleonProcess galleon({"--headless", "--driver", "--data-dir", data.Path().string()}, {},
                               Tutorial::Shown);
        Boot(galleon);
        EXPECT_EQ(TutorialState(galleon), (nlohmann::json{{"step", "PointAtCabin"}, {"seen", false}}));

        ASSERT_EQ(galleon.Send({{"cmd", "tap"}, {"upgradable", {{"module", 1}, {"type", 1}}}})["ok"], true);
        galleon.Send({{"cmd", "advance"}, {"seconds", 2}});
        nlohmann::json state = galleon.Send({{"cmd", "state"}});
        EXPECT_EQ(state["windows"]["Popup"], "UpgradeUIView") << "the cabin opens its panel";
        EXPECT_EQ(state["tutorial"]["step"], "ExplainUpgrade");

        // The level is read before the press so that the check is relative: whatever level the
        // cabin starts at, one purchase must make it level + 1.
        const int level = state["levels"][0]["level"];
        ASSERT_EQ(galleon.Send({{"cmd", "press"}, {"text", "UPGRADE"}})["ok"], true);
        galleon.Send({{"cmd", "advance"}, {"frames", 5}});
        state = galleon.Send({{"cmd", "state"}});
        EXPECT_EQ(state["levels"][0]["level"], level + 1) << "the button the tutorial points at still buys";
        EXPECT_EQ(state["tutorial"]["step"], "PointAtVoyage");

        // The last step needs no particular target: a tap at a plain screen point ends it, and the
        // step turns null while seen turns true.
        galleon.Send({{"cmd", "tap"}, {"x", 540}, {"y", 1000}});
        galleon.Send({{"cmd", "advance"}, {"frames", 2}});
        EXPECT_EQ(TutorialState(galleon), (nlohmann::json{{"step", nullptr}, {"seen", true}}));
        EXPECT_EQ(galleon.Send({{"cmd", "find"}, {"name", "Tutorial"}})["nodes"][0]["active"], false);
    }
    // Asks for the tutorial again, so only the stored setting can be what keeps it away.
    GalleonProcess again({"--headless", "--driver", "--data-dir", data.Path().string()}, {}, Tutorial::Shown);
    Boot(again);
    EXPECT_EQ(TutorialState(again), (nlohmann::json{{"step", nullptr}, {"seen", true}})) << "never again";
}

TEST(TutorialTest, SkipEndsItForGood_NoTutorialLeavesItUnseen) {
    testing_support::TempFolder data;
    {
        // The default launch runs with the tutorial off: no step is showing, yet seen stays false,
        // so the next launch on this folder can still play it.
        GalleonProcess scripted({"--headless", "--driver", "--data-dir", data.Path().string()});
        Boot(scripted);
        EXPECT_EQ(TutorialState(scripted), (nlohmann::json{{"step", nullptr}, {"seen", false}}));
    }
    {
        GalleonProcess galleon({"--headless", "--driver", "--data-dir", data.Path().string()}, {},
                               Tutorial::Shown);
        Boot(galleon);
        EXPECT_EQ(TutorialState(galleon)["step"], "PointAtCabin") << "--no-tutorial did not mark it seen";
        // SKIP is pressed during the first step, which shows that seen is set without passing
        // through the other two.
        ASSERT_EQ(galleon.Send({{"cmd", "press"}, {"text", "SKIP"}})["ok"], true);
        galleon.Send({{"cmd", "advance"}, {"frames", 3}});
        EXPECT_EQ(TutorialState(galleon), (nlohmann::json{{"step", nullptr}, {"seen", true}}));
    }
    GalleonProcess again({"--headless", "--driver", "--data-dir", data.Path().string()}, {}, Tutorial::Shown);
    Boot(again);
    EXPECT_EQ(TutorialState(again)["step"], nullptr);
}

}  // namespace
