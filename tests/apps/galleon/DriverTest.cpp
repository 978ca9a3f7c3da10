// End-to-end: the real galleon binary through its driver protocol.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GalleonProcess.h"
#include "support/TempFolder.h"

namespace {

struct DriverTest : ::testing::Test {
    testing_support::TempFolder data;
    std::vector<std::string> Args(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--headless", "--driver", "--data-dir", data.Path().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
};

TEST_F(DriverTest, AdvanceByFramesAndSeconds_ReportsFixedStepTime) {
    GalleonProcess galleon(Args());
    auto answer = galleon.Send({{"cmd", "advance"}, {"frames", 6}});
    EXPECT_EQ(answer["ok"], true);
    EXPECT_EQ(answer["frame"], 6);
    EXPECT_NEAR(answer["time"].get<double>(), 0.1, 1e-9);
    answer = galleon.Send({{"cmd", "advance"}, {"seconds", 1}});
    EXPECT_EQ(answer["frame"], 66);
    answer = galleon.Send({{"cmd", "advance"}, {"seconds", 60.9}});
    EXPECT_EQ(answer["frame"], 3720);
    EXPECT_EQ(answer["time"].get<double>(), 62.0) << "time is counted in frames, not summed";
    answer = galleon.Send({{"cmd", "state"}});
    EXPECT_EQ(answer["ok"], true);
    EXPECT_TRUE(answer.contains("scene"));
    EXPECT_EQ(galleon.Send({{"cmd", "quit"}})["ok"], true);
    EXPECT_EQ(galleon.Wait(), 0);
}

TEST_F(DriverTest, BadInput_GetsAnErrorAndTheSessionGoesOn) {
    GalleonProcess galleon(Args());
    struct Case {
        std::string line;
        std::string error;
    };
    for (const Case& c : std::vector<Case>{{"{not json", "not a JSON object"},
                                           {"[1,2]", "not a JSON object"},
                                           {R"({"nocmd":1})", "missing \"cmd\""},
                                           {R"({"cmd":"fly"})", "unknown command 'fly'"},
                                           {R"({"cmd":"advance","frames":-1})", ""},
                                           {R"({"cmd":"advance","seconds":"x"})", ""},
                                           {R"({"cmd":"focus"})", ""}}) {
        auto answer = nlohmann::json::parse(galleon.SendRaw(c.line));
        EXPECT_EQ(answer["ok"], false) << c.line;
        EXPECT_TRUE(answer["error"].is_string()) << c.line;
        if (!c.error.empty()) {
            EXPECT_EQ(answer["error"], c.error) << c.line;
        }
    }
    EXPECT_EQ(galleon.Send({{"cmd", "advance"}, {"frames", 1}})["frame"], 1);
}

TEST_F(DriverTest, CommandsANewUserMeets_AreAnsweredWithTheirRealCause) {
    GalleonProcess galleon(Args());
    struct Case {
        std::string line;
        nlohmann::json answer;
    };
    const auto error = [](const std::string& text) { return nlohmann::json{{"ok", false}, {"error", text}}; };
    const std::vector<Case> cases = {
        {"", error("empty line: send one JSON command a line")},
        {" \t", error("empty line: send one JSON command a line")},
        {R"({"cmd":"advance","seconds":1,"frames":5})",
         error("advance takes \"seconds\" or \"frames\", not both")},
        {R"({"cmd":"advance","seconds":1e9})", error("\"seconds\" must be a number from 0 to 86400")},
        {R"({"cmd":"tap","x":1e308,"y":5})", error("tap \"x\" must lie within -1000000 and 1000000 pixels")},
        {R"({"cmd":"screenshot","file":"shot.png"})",
         error("Cannot capture the screen to " + (std::filesystem::current_path() / "shot.png").string() +
               ": running headless")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nlohmann::json::parse(galleon.SendRaw(c.line)), c.answer) << "line: '" << c.line << "'";
    }
    // Nothing above moved the clock.
    nlohmann::json state = galleon.Send({{"cmd", "state"}});
    EXPECT_EQ(state["frame"], 0);
    // The headless phone, wholly safe; no panel has fitted itself before the first frame.
    EXPECT_EQ(state["screen"], (nlohmann::json{{"width", 1080},
                                               {"height", 1920},
                                               {"deviceModel", "Headless"},
                                               {"safeArea", {0.0, 0.0, 1080.0, 1920.0}},
                                               {"fitted", nullptr}}));
}

TEST(GalleonOptionsTest, Help_ListsTheToolsAndTheSceneRange) {
    GalleonProcess help({"--help"});
    ASSERT_EQ(help.Wait(), 0);
    for (const char* part :
         {"--scene N      start from build index N, 0 to 10", "galleon tool consent dump FILE",
          "galleon tool consent write FILE", "galleon tool windows-json"}) {
        EXPECT_NE(help.Stdout().find(part), std::string::npos) << part << "\n" << help.Stdout();
    }
    EXPECT_EQ(help.Stdout().find("empty for now"), std::string::npos) << "every scene has content";
}

TEST(GalleonOptionsTest, BadOptions_PrintUsageAndExitTwo_SecondsRunExitsZero) {
    testing_support::TempFolder data;
    std::string err;
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--bogus"},
                                                {"--seconds"},
                                                {"--seconds", "-1"},
                                                {"--seconds", "1e9"},
                                                {"--scene", "x"},
                                                {"--scene", "11"}}) {
        EXPECT_EQ(RunGalleon(bad, &err), 2) << bad[0];
        EXPECT_NE(err.find("usage: galleon"), std::string::npos);
    }
    RunGalleon({"--headless", "--seconds", "86400.5"}, &err);
    EXPECT_NE(err.find("galleon: --seconds must be a number from 0 to 86400, not '86400.5'"),
              std::string::npos)
        << err;
    EXPECT_EQ(RunGalleon({"--headless", "--seconds", "2", "--data-dir", data.Path().string()}), 0);
}

}  // namespace
