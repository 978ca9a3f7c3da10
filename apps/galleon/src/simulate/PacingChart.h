#pragma once
// The pacing chart: money and the income of a tick over game hours, on
// logarithmic scales, with the morphs marked, written as a PNG by PLplot.

#include <filesystem>
#include <string>

#include "simulate/Simulation.h"

namespace galleon::simulate {

// Throws std::runtime_error when the picture cannot be written.
void WritePacingChart(const SimulationResult& result, const std::string& title,
                      const std::filesystem::path& png);

}  // namespace galleon::simulate
