#pragma once
// `galleon tool ...`: support commands that run without starting the game.

#include <functional>
#include <string>
#include <vector>

namespace galleon {

// What a tool needs of the game itself, given by the program.
struct ToolHooks {
    // The window registry file the game's templates call for.
    std::function<std::string()> windowsJson;
    // The balance simulator, given what follows "simulate".
    std::function<int(const std::vector<std::string>& args)> simulate;
};

// The tools and their arguments, one a line, for usage texts.
std::string ToolUsageText();

// args: what follows "tool". Returns the process exit code.
int RunTool(const std::vector<std::string>& args, const ToolHooks& hooks);

}  // namespace galleon
