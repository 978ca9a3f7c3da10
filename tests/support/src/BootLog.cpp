/*
 * Supplies the boot lines that tests expect and reduces a real log to the same form, so the two
 * lists can be compared directly. The full boot is written out once, and the other variants are
 * copies of it with lines inserted or put in front. Order counts throughout, since the lists
 * follow the sequence of the boot.
 */
#include "support/BootLog.h"

#include <algorithm>

#include "core/BuildKind.h"

namespace testing_support {

const std::vector<std::string>& ExpectedFullBoot() {
    // Built on the first call and shared afterwards, so the returned reference stays valid and a
    // variant has to copy the list before changing it. The blank at the end of the time lines
    // matters: cutting "[CONTEXT] Launch time  - 12" at " - " leaves one blank behind.
    static const std::vector<std::string> lines = {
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
        "[CONTEXT] Launch time ",  // application context
        "[CONTEXT] PreExecuted time ",
        "[CONTEXT] Launch time ",  // core context
        "[CONTEXT::Binding] EventCatcherInstaller (Core.Input.EventCatcherInstaller)",
        "[CONTEXT::Binding] IdleCameraInstaller (Core.Camera.IdleCameraInstaller)",
        "[CONTEXT::Binding] WindowsInstaller (Game.UI.WindowsInstaller)",
        "[CONTEXT] PreExecuted time ",
        "[CONTEXT::Execute] Game.UI.InitializeWindowCommand",
        "[CONTEXT::Release] Game.UI.InitializeWindowCommand",
        "[CONTEXT] Launch time ",  // game context
    };
    return lines;
}

std::vector<std::string> ExpectedFullBootWithCheats() {
    std::vector<std::string> lines = ExpectedFullBoot();
    // Gives the position just behind the first equal line. The line must be in the list, because
    // std::find returns end() for a missing one and stepping past that is undefined. The search
    // runs anew for each insertion, since inserting can invalidate earlier iterators.
    auto after = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) + 1;
    };
    lines.insert(
        after("[CONTEXT::Binding] SDKBundlePackageInstaller (Core.SDKBundleLite.SDKBundlePackageInstaller)"),
        "[CONTEXT::Binding] CheatPackageInstaller (cheats.CheatPackageInstaller)");
    // The pair goes between the release of the bundle's step and the loading of the next scene.
    lines.insert(
        after("[CONTEXT::Release] Core.Commands.InjectCommand<Core.SDKBundleLite.ISDKInitialization>"),
        {"[CONTEXT::Execute] cheats.InitializeCheatsCommand",
         "[CONTEXT::Release] cheats.InitializeCheatsCommand"});
    return lines;
}

std::vector<std::string> ExpectedFullBootOfThisBuild() {
    // Either way the caller gets its own copy: 26 lines with the cheat menu, 23 without.
    return engine::DevelopmentBuild ? ExpectedFullBootWithCheats() : ExpectedFullBoot();
}

std::vector<std::string> ExpectedBootFromGameScene() {
    // The game context gets no further than its bindings here, so no time line follows them. The
    // warning is expected twice in a row before the full boot begins.
    std::vector<std::string> lines = {
        "[CONTEXT::Binding] EventCatcherInstaller (Core.Input.EventCatcherInstaller)",
        "[CONTEXT::Binding] IdleCameraInstaller (Core.Camera.IdleCameraInstaller)",
        "[CONTEXT::Binding] WindowsInstaller (Game.UI.WindowsInstaller)",
        "App Context scene must be initialized first! Switching scene...",
        "App Context scene must be initialized first! Switching scene..."};
    const std::vector<std::string> full = ExpectedFullBootOfThisBuild();
    lines.insert(lines.end(), full.begin(), full.end());
    return lines;
}

std::vector<std::string> BootLines(const std::vector<std::string>& logTexts) {
    std::vector<std::string> lines;
    for (const std::string& text : logTexts) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; a line that mentions the tag further in is left out.
        if (text.rfind("[CONTEXT", 0) == 0 || text.rfind("App Context", 0) == 0) {
            // Without a " - " the search gives npos and substr keeps the whole line, as for the
            // binding lines.
            lines.push_back(text.substr(0, text.find(" - ")));
        }
    }
    return lines;
}

}  // namespace testing_support
