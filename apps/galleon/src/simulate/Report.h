#pragma once
// A simulation's outputs for the designer: the CSV of rows, the summary on
// standard output, and the spread of several runs.

#include <iosfwd>
#include <vector>

#include "simulate/Simulation.h"

namespace galleon::simulate {

// Header line, then one line per row, in time order.
void WriteCsv(const SimulationResult& result, std::ostream& out);
// Time to each morph, money at the end, purchases, the longest wait.
void WriteSummary(const SimulationResult& result, std::ostream& out);

// The p-th percentile (0..100) of values, linearly interpolated; values
// need not be sorted. Not a number for no values.
double Percentile(std::vector<double> values, double p);
// Over several runs: the median, 10th and 90th percentile of each morph
// time (over the runs that reached it, with how many did) and of the end money.
void WriteSpread(const std::vector<SimulationResult>& runs, std::ostream& out);

}  // namespace galleon::simulate
