#pragma once
// `galleon tool simulate`: the balance simulator's command line.
//   [--strategy NAME] [--hours H] [--seed S] [--fps N] [--definitions DIR]
//   [--save FILE] [--csv FILE] [--plot FILE] [--runs N [--jobs J]]

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace galleon::simulate {

std::string SimulateUsageText();

// args: what follows "simulate". Returns the process exit code.
int RunSimulateTool(const std::vector<std::string>& args, const std::filesystem::path& assets,
                    std::ostream& out, std::ostream& err);

}  // namespace galleon::simulate
