// End-to-end: the scenario scenes through the driver of the real binary: a
// whole voyage round trip (the main scene, the reward, the cutscene, the main
// scene again with a new voyage and the money kept), every scenario started
// with --scene ending in the main scene after a full boot, and the ways out.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GalleonProcess.h"
#include "support/BootLog.h"
#include "support/TempFolder.h"

namespace {

// Steers the binary along its own game clock: the tests ask for the current time, advance by a
// computed gap and read the state again. Driven wraps these moves, jumping to moments known
// beforehand and going frame by frame where a scene change has to be caught. The round trip
// measures its tick, reward, scene start and cutscene duration as it goes and derives later
// expectations from them, so its steps depend on their order. The other tests start directly in a
// scenario and watch it reach the main scene, one of them also collecting log texts to compare
// with the expected boot.
constexpr double Frame = 1.0 / 60;
// The cutscene plays this long after its scene loads, and the main scene
// comes back this long before the play ends.
constexpr double FirstPose = 1;
constexpr double ReturnLead = 0.25;

struct Driven {
    // A reference: the process must outlive this wrapper, which neither starts nor ends it.
    GalleonProcess& galleon;

    nlohmann::json State() { return galleon.Send({{"cmd", "state"}}); }
    double Now() { return State()["time"]; }
    // Takes an absolute game time and sends the gap: at 19.5 s, a call with 20.5 advances by 1 s.
    // A time already past would send a negative gap.
    void AdvanceTo(double time) { galleon.Send({{"cmd", "advance"}, {"seconds", time - Now()}}); }
    // Steps frame by frame until the active scene is not `scene` (at most
    // frames of them); answers the first state in the new scene.
    nlohmann::json StepUntilSceneLeaves(int scene, int frames) {
        for (int i = 0; i < frames; ++i) {
            galleon.Send({{"cmd", "advance"}, {"frames", 1}});
            nlohmann::json state = State();
            if (state["scene"] != scene) {
                return state;
            }
        }
        // The limit ran out, so this state still names the old scene and the caller's scene check
        // fails instead of the loop running on.
        return State();
    }
};

TEST(ScenarioTest, AVoyageRoundTrip_PaysSavesPlaysTheCutsceneAndComesBackToANewVoyage) {
    testing_support::TempFolder data;
    std::filesystem::create_directories(data / "Saves");
    std::ofstream(data / "Saves" / "SaveData.data") << R"({"savedMoney":5000.0,"shipLevel":0})";
    GalleonProcess galleon({"--headless", "--driver", "--seed", "3", "--data-dir", data.Path().string()});
    Driven driven{galleon};

    // 19.5 s and 20.5 s lie on both sides of the income tick at 20 s, so the difference in money
    // is exactly one tick.
    driven.AdvanceTo(19.5);
    const double startMoney = driven.State()["money"];
    driven.AdvanceTo(20.5);
    const double tick = driven.State()["money"].get<double>() - startMoney;
    ASSERT_GT(tick, 0);
    // Stops short of the voyage's end, then allows 180 frames, or 3 s, for the scene to change.
    driven.AdvanceTo(299);
    const double beforeEnd = driven.State()["money"];
    nlohmann::json state = driven.StepUntilSceneLeaves(2, 180);
    const int scene = state["scene"];
    ASSERT_TRUE(scene == 4 || scene == 5) << state.dump();
    const double sceneStart = state["time"];
    // Either scene may follow the voyage, and the expected reward depends on which one came: 3000
    // for scene 5, 1000 for scene 4.
    const double reward = scene == 5 ? 3000 : 1000;
    const double rewarded = state["money"];
    // An income tick is also due at 300 s, the fifteenth period of 20 s. It may land before or
    // after the scene change, so both sums are right.
    EXPECT_TRUE(rewarded == beforeEnd + reward || rewarded == beforeEnd + reward + tick) << rewarded;
    EXPECT_TRUE(state["moneyText"].is_null());
    // Half a second is still inside the FirstPose wait of 1 s, so the timeline must stand near its
    // start.
    galleon.Send({{"cmd", "advance"}, {"seconds", 0.5}});
    state = driven.State();
    EXPECT_EQ(state["timeline"]["playing"], false) << "the first pose is held: " << state.dump();
    EXPECT_LE(state["timeline"]["time"].get<double>(), 3 * Frame + 1e-6);

    driven.AdvanceTo(sceneStart + 3);
    state = driven.State();
    ASSERT_EQ(state["scene"], scene);
    EXPECT_EQ(state["timeline"]["playing"], true);
    // Three seconds after the scene began, less 1 s of held pose, leaves the timeline at about 2
    // s.
    EXPECT_NEAR(state["timeline"]["time"].get<double>(), 3 - FirstPose, 2 * Frame);
    const double duration = state["timeline"]["duration"];
    EXPECT_GE(duration, 8) << "a cutscene worth watching";

    // With a duration of 8 s, for example, the return is due 1 + 8 - 0.25 = 8.75 s after the scene
    // started.
    const double back = sceneStart + FirstPose + duration - ReturnLead;
    driven.AdvanceTo(back - 0.1);
    ASSERT_EQ(driven.State()["scene"], scene) << "the cutscene plays to its end";
    // Starts 0.1 s early and steps up to 30 frames, half a second, so the return time is known to
    // the frame.
    state = driven.StepUntilSceneLeaves(scene, 30);
    ASSERT_EQ(state["scene"], 2);
    const double returned = state["time"];
    EXPECT_NEAR(returned, back, 2 * Frame) << "0.25 s before the cutscene ends";
    EXPECT_EQ(state["money"], rewarded) << "the money is kept";
    EXPECT_TRUE(state["timeline"].is_null());
    EXPECT_LT(state["voyage"]["fill"].get<double>(), 0.01) << "a new voyage";
    driven.AdvanceTo(returned + 1);
    EXPECT_EQ(driven.State()["windows"]["UI"], "MoneyCounterUIView") << "the counter is open again";

    // The income runs again from the new counter's opening, one period later.
    driven.AdvanceTo(returned + 19.5);
    EXPECT_EQ(driven.State()["money"], rewarded);
    driven.AdvanceTo(returned + 20.5);
    EXPECT_EQ(driven.State()["money"], rewarded + tick);
    galleon.Send({{"cmd", "quit"}});
    EXPECT_EQ(galleon.Wait(), 0);
    const nlohmann::json saved = nlohmann::json::parse(std::ifstream(data / "Saves" / "SaveData.data"));
    // Compared as floats, since the file need not hold the sum to double precision.
    EXPECT_FLOAT_EQ(saved["savedMoney"].get<float>(), static_cast<float>(rewarded + tick));
}

// Appends to errors without clearing it, so one list can gather the errors of several calls; null
// skips the gathering.
std::vector<std::string> LogTexts(GalleonProcess& galleon, std::vector<std::string>* errors = nullptr) {
    std::vector<std::string> texts;
    const nlohmann::json answer = galleon.Send({{"cmd", "log"}});
    for (const auto& line : answer["lines"]) {
        texts.push_back(line["text"]);
        if (errors != nullptr && line["level"] == "error") {
            errors->push_back(line["text"]);
        }
    }
    return texts;
}

// Run side by side: each is a process of its own.
TEST(ScenarioTest, EveryScenarioStartedFromTheCommandLine_EndsInTheMainSceneAfterAFullBoot) {
    struct Run {
        int scene;
        // Declared before the process, so it is destroyed after it: the folder outlives the game
        // that writes there.
        testing_support::TempFolder data;
        std::unique_ptr<GalleonProcess> galleon;
    };
    std::vector<std::unique_ptr<Run>> runs;
    // All eight processes are started before the first one is driven, which lets their boots
    // overlap.
    for (int scene = 3; scene <= 10; ++scene) {
        auto run = std::make_unique<Run>();
        run->scene = scene;
        run->galleon = std::make_unique<GalleonProcess>(
            std::vector<std::string>{"--headless", "--driver", "--scene", std::to_string(scene), "--data-dir",
                                     run->data.Path().string()});
        runs.push_back(std::move(run));
    }
    const std::vector<std::string> expected = testing_support::ExpectedBootFromGameScene();
    for (auto& run : runs) {
        SCOPED_TRACE("--scene " + std::to_string(run->scene));
        Driven driven{*run->galleon};
        driven.AdvanceTo(2);
        nlohmann::json state = driven.State();
        std::vector<std::string> errors;
        std::vector<std::string> log = LogTexts(*run->galleon, &errors);
        if (run->scene == 3) {
            EXPECT_EQ(
                std::count(log.begin(), log.end(), "Scene 3 has nothing to show: back to the main scene"), 1);
            EXPECT_EQ(state["scene"], 2);
        } else {
            EXPECT_EQ(state["scene"], run->scene);
            EXPECT_EQ(state["timeline"]["playing"], true) << state.dump();
            // By 20 s the cutscene must have run out and handed over to the main scene.
            driven.AdvanceTo(20);
            state = driven.State();
            std::vector<std::string> more = LogTexts(*run->galleon, &errors);
            // The texts of both readings are joined in order, because the boot lines are compared
            // as one sequence.
            log.insert(log.end(), more.begin(), more.end());
        }
        EXPECT_EQ(state["scene"], 2);
        EXPECT_EQ(state["windows"]["UI"], "MoneyCounterUIView");
        EXPECT_EQ(testing_support::BootLines(log), expected);
        // The message is built only when the check fails, so front() is not reached on an empty
        // list.
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

TEST(ScenarioTest, EscapeOrTheBackButton_LeaveACutsceneForTheMainSceneAtOnce) {
    struct Way {
        int scene;
        nlohmann::json command;
    };
    for (const Way& way :
         {Way{9, {{"cmd", "key"}, {"code", "Escape"}}}, Way{6, {{"cmd", "press"}, {"text", "Back"}}}}) {
        SCOPED_TRACE(way.command.dump());
        testing_support::TempFolder data;
        GalleonProcess galleon({"--headless", "--driver", "--scene", std::to_string(way.scene), "--data-dir",
                                data.Path().string()});
        Driven driven{galleon};
        driven.AdvanceTo(2);
        ASSERT_EQ(driven.State()["scene"], way.scene);
        const nlohmann::json answer = galleon.Send(way.command);
        ASSERT_EQ(answer["ok"], true) << answer.dump();
        const nlohmann::json state = driven.StepUntilSceneLeaves(way.scene, 5);
        // Says only that the old scene was left; the main scene itself is checked at 4 s, once
        // there was time to load it.
        EXPECT_NE(state["scene"], way.scene) << "left within a few frames, long before the cutscene's end";
        driven.AdvanceTo(4);
        EXPECT_EQ(driven.State()["scene"], 2);
    }
}

}  // namespace
