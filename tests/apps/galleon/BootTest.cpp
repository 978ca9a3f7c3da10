// End-to-end: the boot of the real binary, read through the driver's log.

#include <gtest/gtest.h>

#include "GalleonProcess.h"
#include "support/TempFolder.h"

namespace {

// The boot lines of the log, each cut before its time text.
std::vector<std::string> BootLines(GalleonProcess& galleon) {
    std::vector<std::string> lines;
    const nlohmann::json answer = galleon.Send({{"cmd", "log"}});
    for (const auto& line : answer["lines"]) {
        std::string text = line["text"];
        if (text.rfind("[CONTEXT", 0) == 0 || text.rfind("App Context", 0) == 0) {
            lines.push_back(text.substr(0, text.find(" - ")));
        }
    }
    return lines;
}

const std::vector<std::string> FullBoot = {
    "[CONTEXT::Binding] Core.Utilities.UtilitiesPackageInstaller",
    "[CONTEXT::Binding] SavePackageInstaller (Core.Saves.SavePackageInstaller)",
    "[CONTEXT::Binding] WindowsPackageInstaller (WindowsPackage.WindowsPackageInstaller)",
    "[CONTEXT::Binding] SDKBundlePackageInstaller (Core.SDKBundleLite.SDKBundlePackageInstaller)",
    "[CONTEXT] PreExecuted time ",
    "[CONTEXT::Execute] Core.Commands.InjectCommand<Core.Saves.ISaveServiceInitialize>",
    "[CONTEXT::Release] Core.Commands.InjectCommand<Core.Saves.ISaveServiceInitialize>",
    "[CONTEXT::Execute] WindowsPackage.WindowsInitializeCommand",
    "[CONTEXT::Release] WindowsPackage.WindowsInitializeCommand",
    "[CONTEXT::Execute] Core.Commands.InjectCommand<Core.SDKBundleLite.ISDKInitialization>",
    "[CONTEXT::Release] Core.Commands.InjectCommand<Core.SDKBundleLite.ISDKInitialization>",
    "[CONTEXT::Execute] Core.AppContext.Commands.LoadNextSceneCommand",
    "[CONTEXT::Release] Core.AppContext.Commands.LoadNextSceneCommand",
    "[CONTEXT] Launch time ",
    "[CONTEXT] PreExecuted time ",
    "[CONTEXT] Launch time ",
    "[CONTEXT::Binding] EventCatcherInstaller (Core.Input.EventCatcherInstaller)",
    "[CONTEXT::Binding] IdleCameraInstaller (Core.Camera.IdleCameraInstaller)",
    "[CONTEXT] PreExecuted time ",
    "[CONTEXT] Launch time ",
};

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
    std::vector<std::string> expected = {"[CONTEXT::Binding] EventCatcherInstaller (Core.Input.EventCatcherInstaller)",
                                         "[CONTEXT::Binding] IdleCameraInstaller (Core.Camera.IdleCameraInstaller)",
                                         "App Context scene must be initialized first! Switching scene...",
                                         "App Context scene must be initialized first! Switching scene..."};
    expected.insert(expected.end(), FullBoot.begin(), FullBoot.end());
    EXPECT_EQ(BootLines(galleon), expected);
    EXPECT_EQ(galleon.Send({{"cmd", "state"}})["scene"], 2);
}

}  // namespace
