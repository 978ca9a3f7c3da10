// End-to-end: the boot of the real binary, read through the driver's log.

#include <gtest/gtest.h>

#include "GalleonProcess.h"
#include "support/BootLog.h"
#include "support/TempFolder.h"

namespace {

// The boot lines of the log since the previous "log" command.
std::vector<std::string> BootLines(GalleonProcess& galleon) {
    const nlohmann::json answer = galleon.Send({{"cmd", "log"}});
    std::vector<std::string> texts;
    for (const auto& line : answer["lines"]) {
        texts.push_back(line["text"]);
    }
    return testing_support::BootLines(texts);
}

// The binary is of the same build as this test.
const std::vector<std::string> FullBoot = testing_support::ExpectedFullBootOfThisBuild();

TEST(BootTest, FromSceneZero_LogsTheBootInOrder_AndReachesTheGameScene) {
    testing_support::TempFolder data;
    GalleonProcess galleon({"--headless", "--driver", "--data-dir", data.Path().string()});
    galleon.Send({{"cmd", "advance"}, {"frames", 10}});
    EXPECT_EQ(BootLines(galleon), FullBoot);
    EXPECT_EQ(galleon.Send({{"cmd", "state"}})["scene"], 2);
    EXPECT_TRUE(galleon.Send({{"cmd", "log"}})["lines"].empty()) << "log answers only new lines";
}

TEST(BootTest, FromTheGameScene_WarnsLoadsSceneZeroAndRunsTheFullOrder) {
    testing_support::TempFolder data;
    GalleonProcess galleon({"--headless", "--driver", "--scene", "2", "--data-dir", data.Path().string()});
    galleon.Send({{"cmd", "advance"}, {"frames", 10}});
    // The game context installs its own installers first, then finds it is the first context.
    const std::vector<std::string> expected = testing_support::ExpectedBootFromGameScene();
    EXPECT_EQ(BootLines(galleon), expected);
    EXPECT_EQ(galleon.Send({{"cmd", "state"}})["scene"], 2);
}

}  // namespace
