#pragma once
// The boot log of the authored game, as the in-process and end-to-end tests
// both expect it: the boot lines, each cut before its time text.

#include <string>
#include <vector>

namespace testing_support {

// From scene 0 to the launched game context.
const std::vector<std::string>& ExpectedFullBoot();
// The same where the cheat menu is installed (a development build): its
// installer binds last and its boot step runs after the bundle's.
std::vector<std::string> ExpectedFullBootWithCheats();
// The full boot of the build the tests are of: a development build (the
// debug preset) installs the cheat menu.
std::vector<std::string> ExpectedFullBootOfThisBuild();
// The game scene loaded first: its context installs, finds no application
// context and sends the game to scene 0, whose full boot follows.
std::vector<std::string> ExpectedBootFromGameScene();
// The boot lines of a log ("[CONTEXT…" and the scene-switch warning), cut before " - ".
std::vector<std::string> BootLines(const std::vector<std::string>& logTexts);

}  // namespace testing_support
