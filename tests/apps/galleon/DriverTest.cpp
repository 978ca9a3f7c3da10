// End-to-end: the real galleon binary through its driver protocol.

#include <gtest/gtest.h>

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

TEST(GalleonOptionsTest, BadOptions_PrintUsageAndExitTwo_SecondsRunExitsZero) {
    testing_support::TempFolder data;
    std::string err;
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--bogus"},
                                                {"--seconds"},
                                                {"--seconds", "-1"},
                                                {"--scene", "x"},
                                                {"--scene", "11"}}) {
        EXPECT_EQ(RunGalleon(bad, &err), 2) << bad[0];
        EXPECT_NE(err.find("usage: galleon"), std::string::npos);
    }
    EXPECT_EQ(RunGalleon({"--headless", "--seconds", "2", "--data-dir", data.Path().string()}), 0);
}

}  // namespace
