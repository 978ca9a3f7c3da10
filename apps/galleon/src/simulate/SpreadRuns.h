#pragma once
// Several seeds of one simulation played side by side: each run in a
// process of its own (the engine holds process-wide state such as the log),
// at most `jobs` at once, its result sent back through a pipe.

#include <functional>
#include <vector>

#include "simulate/Simulation.h"

namespace galleon::simulate {

// Seeds options.seed, options.seed + 1, ... Throws std::runtime_error when a
// run fails (its message names the seed).
// onRunDone hears how many runs have ended.
std::vector<SimulationResult> SpreadRuns(const SimulationOptions& options, int runs, int jobs,
                                         const std::function<void(int done)>& onRunDone = {});

}  // namespace galleon::simulate
