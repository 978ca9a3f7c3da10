// End-to-end: a driven session of the real binary written with --record and
// played back headless with --replay --check: it matches to the end; with a
// price changed in the definitions the check stops at the purchase that
// costs differently; a recording cut by a killed process plays up to where
// it stops; a recording of another build is refused.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>

#include "GalleonProcess.h"
#include "core/AtomicFile.h"
#include "support/TempFolder.h"

namespace {

// The number that follows the pattern in the text; NaN when there is none.
double NumberAfter(const std::string& text, const std::string& pattern) {
    std::smatch match;
    // The pattern is itself a regular expression, so a caller can step over an earlier number to
    // reach a later one. It must have no capture group of its own, or match[1] would not be the
    // number. NaN equals nothing, so a missing number fails the comparison that uses it.
    if (!std::regex_search(text, match, std::regex(pattern + R"(([-0-9.e+]+))"))) {
        return std::nan("");
    }
    return std::stod(match[1]);
}

// Every test gets a fresh fixture and so its own folder, save and recording. The folder is
// declared first because the two paths below are built from it.
struct RecordReplayTest : ::testing::Test {
    testing_support::TempFolder folder;
    std::filesystem::path data = folder / "data";
    std::filesystem::path recording = folder / "session.rec";
    // The frames between which each UPGRADE press was paid for.
    std::vector<std::pair<int64_t, int64_t>> purchases;

    void SetUp() override {
        std::filesystem::create_directories(data / "Saves");
        // The starting money has to cover both upgrades in Play, which checks at its end that they
        // were bought.
        std::ofstream(data / "Saves" / "SaveData.data") << R"({"savedMoney":5000.0,"shipLevel":0})";
        std::ofstream(data / "settings.json") << R"({"@autosave_period_seconds":5})";
    }

    // checkpointEvery counts frames: 60 writes a checkpoint every sixtieth frame, 1 on every
    // frame.
    std::vector<std::string> RecordArguments(int checkpointEvery) {
        return {"--headless", "--driver",         "--data-dir",         data.string(),
                "--record",   recording.string(), "--checkpoint-every", std::to_string(checkpointEvery)};
    }

    // The session: the captain's cabin tapped and upgraded twice, the M key,
    // a drag of the camera, focus lost and back, a pause, income ticks.
    void Play(GalleonProcess& galleon) {
        auto frame = [&galleon] { return galleon.Send({{"cmd", "state"}})["frame"].get<int64_t>(); };
        galleon.Send({{"cmd", "advance"}, {"frames", 30}});
        // A failed ASSERT returns from Play only, not from the test that called it; Record then
        // still quits the game and waits for it.
        ASSERT_EQ(galleon.Send({{"cmd", "tap"}, {"upgradable", {{"module", 1}, {"type", 1}}}})["ok"], true);
        galleon.Send({{"cmd", "advance"}, {"seconds", 2}});
        for (int press = 0; press < 2; ++press) {
            // Taken before the press is sent, so the purchase must fall in a later frame. With 150
            // here the pair below is 150 and 152, and the payment shows at frame 151 or 152.
            const int64_t before = frame();
            const nlohmann::json answer = galleon.Send({{"cmd", "press"}, {"text", "UPGRADE"}});
            ASSERT_EQ(answer["ok"], true) << answer.dump();
            // Far more frames than the click needs, so the first press is finished and paid for
            // before the second begins.
            galleon.Send({{"cmd", "advance"}, {"frames", 30}});
            purchases.emplace_back(before, before + 2);  // down, then up: the click pays
        }
        galleon.Send({{"cmd", "key"}, {"code", "M"}});
        galleon.Send({{"cmd", "advance"}, {"frames", 2}});
        galleon.Send({{"cmd", "drag"}, {"from", {400, 900}}, {"to", {600, 1100}}, {"frames", 12}});
        galleon.Send({{"cmd", "focus"}, {"value", false}});
        galleon.Send({{"cmd", "advance"}, {"frames", 5}});
        galleon.Send({{"cmd", "focus"}, {"value", true}});
        galleon.Send({{"cmd", "pause"}, {"value", true}});
        galleon.Send({{"cmd", "pause"}, {"value", false}});
        // Longer than the 20 s income period, so at least one tick falls within the recording.
        galleon.Send({{"cmd", "advance"}, {"seconds", 25}});
        const nlohmann::json state = galleon.Send({{"cmd", "state"}});
        // The cabin starts at level 1, so two paid presses make 3.
        ASSERT_EQ(state["levels"][0]["level"], 3) << "both presses bought a level: " << state.dump();
    }

    // Quitting and then waiting lets the process finish the recording before a replay opens it.
    // Compare the killed session below, whose recording has no end.
    void Record(int checkpointEvery) {
        GalleonProcess galleon(RecordArguments(checkpointEvery));
        Play(galleon);
        galleon.Send({{"cmd", "quit"}});
        ASSERT_EQ(galleon.Wait(), 0) << galleon.Stderr();
    }

    struct Run {
        int code;
        std::string out;
        std::string err;
    };
    // The exit codes the tests tell apart are 0 for a replay that matched, 1 for a check that
    // found a difference and 2 for a run that was refused.
    Run Replay(std::vector<std::string> extra = {}, const std::string& binary = {}) {
        std::vector<std::string> args = {"--replay", recording.string(), "--headless"};
        args.insert(args.end(), extra.begin(), extra.end());
        Run run{};
        run.code = RunGalleon(args, run.out, run.err, binary);
        return run;
    }
};

TEST_F(RecordReplayTest, ARecordedSession_ReplaysWithCheckMatchingToTheEnd) {
    Record(60);
    const Run run = Replay({"--check"});
    EXPECT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("checkpoints matched, to the end of the run"), std::string::npos) << run.out;
    std::smatch counts;
    ASSERT_TRUE(std::regex_search(run.out, counts, std::regex(R"((\d+) of (\d+) frames, (\d+) checkpoints)")))
        << run.out;
    // Frames played against frames recorded: equal only when the replay went through the whole
    // session.
    EXPECT_EQ(counts[1], counts[2]);
    // A session of 2000 frames, for example, must report at least 2000 / 60 = 33 checkpoints.
    EXPECT_GE(std::stoi(counts[3]), std::stoi(counts[2]) / 60) << "each period's checkpoint and the end";
    // The replay kept to a folder of its own: the player's data is as the session left it.
    EXPECT_NE(engine::ReadWholeFile(data / "Saves" / "SaveData.data")->find("\"upgradableLevelsVal\":[3"),
              std::string::npos);

    // Stopping early on request still counts as a match, so the exit code stays 0.
    const Run partial = Replay({"--check", "--until-frame", "100"});
    EXPECT_EQ(partial.code, 0) << partial.out << partial.err;
    EXPECT_NE(partial.out.find("100 of "), std::string::npos) << partial.out;
    EXPECT_NE(partial.out.find("up to frame 100 as asked"), std::string::npos) << partial.out;
}

TEST_F(RecordReplayTest, APriceChangedInTheDefinitions_StopsTheCheckAtTheFirstPurchaseThatDiffers) {
    // A checkpoint on every frame lets the check name the very frame of the difference. With one
    // every 60 frames it would be noticed only at the next checkpoint, which can lie well outside
    // the two-frame window of the purchase.
    Record(1);
    // The same build beside assets whose captain's cabin rises in price faster:
    // its first upgrade costs the same, the second more.
    const std::filesystem::path bin = folder / "bin";
    std::filesystem::create_directories(bin);
    std::error_code linked;
    // The link needs no copying but cannot cross file systems, so a temporary folder on another
    // one gets a real copy instead.
    std::filesystem::create_hard_link(GALLEON_BINARY, bin / "galleon", linked);
    if (linked) {
        std::filesystem::copy_file(GALLEON_BINARY, bin / "galleon");
        std::filesystem::permissions(bin / "galleon", std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
    }
    // Copied, not linked, because one of the files is edited below and the built assets must stay
    // as they are.
    std::filesystem::copy(GALLEON_ASSETS_DIR, bin / "assets", std::filesystem::copy_options::recursive);
    const std::filesystem::path cabin =
        bin / "assets/Resources/ScriptableObjects/FirstShip/CaptainsCabin.json";
    nlohmann::json definition = nlohmann::json::parse(*engine::ReadWholeFile(cabin));
    const double factor = definition["UpgradeCostFactor"];
    // The factor applies from the second upgrade on. With a cost of 100 and a factor of 1.5, say,
    // the first upgrade costs 100 either way, and the second 200 instead of 150.
    definition["UpgradeCostFactor"] = factor + 0.5;
    std::ofstream(cabin) << definition.dump(2);

    // The control run: the unchanged build must match, or the difference found below could not be
    // put down to the price.
    const Run same = Replay({"--check"});
    ASSERT_EQ(same.code, 0) << "the recording itself replays: " << same.out << same.err;

    const Run changed = Replay({"--check"}, (bin / "galleon").string());
    EXPECT_EQ(changed.code, 1) << changed.out << changed.err;
    std::smatch at;
    ASSERT_TRUE(
        std::regex_search(changed.out, at, std::regex(R"(differs from the recording at frame (\d+))")))
        << changed.out;
    const int64_t frame = std::stoll(at[1]);
    EXPECT_GT(frame, purchases[1].first) << "not before the second purchase:\n" << changed.out;
    EXPECT_LE(frame, purchases[1].second) << "at the second purchase:\n" << changed.out;
    const double upgradeCost = definition["UpgradeCost"];
    const double recorded = NumberAfter(changed.out, "money: recorded ");
    const double replayed = NumberAfter(changed.out, "money: recorded [-0-9.e+]+, replayed ");
    // Both runs hold the same money until the second purchase, where the changed one pays 0.5
    // times the base cost more. In the example above the recorded money is 50 higher than the
    // replayed.
    EXPECT_DOUBLE_EQ(recorded - replayed, upgradeCost * 0.5) << changed.out;
}

TEST_F(RecordReplayTest, ARecordingCutByAKilledProcess_ReplaysUpToWhereItStops) {
    // Declared outside the block because the replay is compared with it after the process is gone.
    int64_t reached = 0;
    {
        GalleonProcess galleon(RecordArguments(60));
        galleon.Send({{"cmd", "advance"}, {"frames", 30}});
        galleon.Send({{"cmd", "tap"}, {"upgradable", {{"module", 1}, {"type", 1}}}});
        galleon.Send({{"cmd", "advance"}, {"frames", 45}});  // past its last input and checkpoint
        reached = galleon.Send({{"cmd", "state"}})["frame"].get<int64_t>();
        // SIGKILL leaves the process no chance to flush or close anything, so the replay can use
        // only what had already been written out by then.
        galleon.Kill();
    }
    const Run run = Replay({"--check"});
    // A recording without its end is not an error: what is there must play and match.
    EXPECT_EQ(run.code, 0) << run.out << run.err;
    // Both numbers are the last frame the session reported, so frames after the last input and
    // checkpoint count too.
    const std::string played = std::to_string(reached) + " of " + std::to_string(reached) + " frames";
    EXPECT_NE(run.out.find(played), std::string::npos) << "wanted " << played << ": " << run.out;
    EXPECT_NE(run.out.find("stops there without its end"), std::string::npos) << run.out;
}

TEST_F(RecordReplayTest, ARecordingOfAnotherBuild_IsRefusedSayingSo) {
    {
        GalleonProcess galleon(RecordArguments(60));
        galleon.Send({{"cmd", "advance"}, {"frames", 5}});
        galleon.Send({{"cmd", "quit"}});
        ASSERT_EQ(galleon.Wait(), 0);
    }
    std::string text = *engine::ReadWholeFile(recording);
    // The raw string needs its own delimiter x, since the pattern contains a closing parenthesis
    // followed by a quote, which would end a plain one.
    const std::regex build(R"x("build":"([^"]*)")x");
    std::smatch own;
    ASSERT_TRUE(std::regex_search(text, own, build));
    // Copied out before text is assigned again, because the match only points into the old
    // contents.
    const std::string ownBuild = own[1];
    // Only the first build entry is replaced; the rest of the recording stays as it was written.
    text =
        std::regex_replace(text, build, R"("build":"0123456789ab")", std::regex_constants::format_first_only);
    std::ofstream(recording, std::ios::trunc) << text;

    const Run run = Replay({"--check"});
    // The refusal is told apart from a failed check, which would exit with 1.
    EXPECT_EQ(run.code, 2);
    // The message must name both builds, the one in the recording and the one running.
    EXPECT_NE(run.err.find("was recorded by build 0123456789ab and this is build " + ownBuild),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("git checkout 0123456789ab"), std::string::npos) << run.err;
}

TEST_F(RecordReplayTest, CommandLinesThatCannotWork_AreRefusedWithTheReason) {
    // The recordings named a.rec and b.rec need not exist, as those cases fail on the options
    // themselves. The last case has valid options and fails on reading the file; its expected text
    // stops before the path, which differs with each run.
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--record", "a.rec", "--replay", "b.rec"}, "--record and --replay cannot be used together"},
        {{"--check"}, "--until-frame, --check and --speed need --replay"},
        {{"--replay", "a.rec", "--seed", "3"}, "--replay takes the run from the recording"},
        {{"--replay", "a.rec", "--driver"}, "--replay takes the run from the recording"},
        {{"--replay", "a.rec", "--until-frame", "-1"}, "bad value for --until-frame: '-1'"},
        {{"--checkpoint-every", "5"}, "--checkpoint-every needs --record"},
        {{"--replay", (folder / "missing.rec").string()}, "cannot replay: cannot read "},
    };
    // RunGalleon adds --no-tutorial to the case with --driver, and the expected error is still the
    // one about --replay.
    for (const auto& c : cases) {
        std::string out, err;
        EXPECT_EQ(RunGalleon(c.args, out, err), 2) << c.args[0];
        EXPECT_NE(err.find(c.error), std::string::npos) << err;
    }
}

}  // namespace
