#pragma once
// `galleon tool ...`: support commands that run without starting the game.

#include <string>
#include <vector>

namespace galleon {

// args: what follows "tool". Returns the process exit code.
int RunTool(const std::vector<std::string>& args);

}  // namespace galleon
