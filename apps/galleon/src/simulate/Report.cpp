/*
 * Formats finished runs as text: the rows of one run as CSV, one run's summary, or the spread over
 * many. The writers share the small formatters at the top, so a time or a sum of money reads the
 * same in each report. WriteSpread gathers one figure from each run and leaves the statistics to
 * Percentile. Nothing here tests the output stream; that is left to the caller.
 */
#include "simulate/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "core/TextForm.h"
#include "framework/format/StringFormatter.h"

namespace galleon::simulate {

namespace {

std::string Number(double value) {
    return engine::ToPlainText(value);
}

// "1h 02m 05s" for a designer reading pace, with the seconds too.
std::string Clock(double seconds) {
    // Also catches the not-a-number that Percentile returns for no values, which has no
    // whole-number form.
    if (!std::isfinite(seconds)) {
        return "-";
    }
    // Rounded before it is split, so 59.6 seconds becomes 0h 01m 00s and never shows 60 seconds.
    // 3725 gives 1h 02m 05s.
    const auto total = static_cast<long long>(std::llround(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%lldh %02lldm %02llds", total / 3600, total / 60 % 60, total % 60);
    return text;
}

std::string Money(double money) {
    return Core::StringFormatter::ToIdleFormat(money, false, 2, 1);
}

// A CSV field: quoted when it holds a separator, a quote or a line break.
std::string Field(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        // A quote inside a quoted field is written twice: 6" gun becomes "6"" gun".
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

}  // namespace

// A minute row leaves price, payback and decision time empty but keeps their commas, so each line
// has the header's nine fields. A purchase that never pays back also gets an empty payback, as
// infinity is no use in a number column.
void WriteCsv(const SimulationResult& result, std::ostream& out) {
    out << "kind,time_s,money,income_per_tick,ship_level,purchase,price,payback_s,decided_s\n";
    for (const Row& row : result.rows) {
        const bool purchase = row.kind == Row::Kind::Purchase;
        out << (purchase ? "purchase" : "minute") << ',' << Number(row.time) << ',' << Number(row.money)
            << ',' << Number(row.incomePerTick) << ',' << row.shipLevel << ',' << Field(row.purchase) << ','
            << (purchase ? Number(row.price) : "") << ','
            << (purchase && std::isfinite(row.paybackSeconds) ? Number(row.paybackSeconds) : "") << ','
            << (purchase ? Number(row.decided) : "") << '\n';
    }
}

void WriteSummary(const SimulationResult& result, std::ostream& out) {
    for (size_t i = 0; i < result.morphTimes.size(); ++i) {
        out << "morph to form " << i + 2 << ": " << Clock(result.morphTimes[i]) << '\n';
    }
    if (result.morphTimes.empty()) {
        out << "morphs: none\n";
    }
    out << "money at the end: " << Money(result.endMoney) << " (" << Number(std::floor(result.endMoney))
        << ")\n";
    out << "ship level at the end: " << result.endShipLevel << '\n';
    out << "purchases: " << result.purchases << '\n';
    // The wait is measured from one purchase to the next, so with fewer than two there is none to
    // show.
    out << "longest wait between two purchases: " << (result.purchases > 1 ? Clock(result.longestWait) : "-")
        << '\n';
    out << "voyages: " << result.voyages << '\n';
    out << "chests and piles picked: " << result.picked << '\n';
    out << "camera switches: " << result.switches << '\n';
    if (result.givenUp > 0) {
        out << "steps the bot could not make: " << result.givenUp << " (the first: " << result.firstGivenUp
            << ")\n";
    }
}

// Takes its values by copy, so the sort leaves the caller's order alone.
double Percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return std::nan("");
    }
    std::sort(values.begin(), values.end());
    // The rank is a fractional index into the sorted values. For 1, 2, 3, 4 and p = 90 it is 0.9 *
    // 3 = 2.7, so the result lies 0.7 of the way from 3 to 4, at 3.7.
    const double rank = std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(values.size() - 1);
    const auto below = static_cast<size_t>(std::floor(rank));
    // At p = 100, below is already the last index; the limit keeps above inside the vector.
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (rank - static_cast<double>(below));
}

void WriteSpread(const std::vector<SimulationResult>& runs, std::ostream& out) {
    // The run with the most morphs sets the number of lines, so each line below has at least one
    // time to work with.
    size_t morphs = 0;
    for (const SimulationResult& run : runs) {
        morphs = std::max(morphs, run.morphTimes.size());
    }
    out << "runs: " << runs.size() << "    median / 10th / 90th percentile\n";
    for (size_t m = 0; m < morphs; ++m) {
        std::vector<double> times;
        for (const SimulationResult& run : runs) {
            if (m < run.morphTimes.size()) {
                times.push_back(run.morphTimes[m]);
            }
        }
        // Runs that never got this far are left out rather than counted as slow, so the printed
        // count matters: a quick median may rest on a few runs.
        out << "morph to form " << m + 2 << ": " << Clock(Percentile(times, 50)) << " / "
            << Clock(Percentile(times, 10)) << " / " << Clock(Percentile(times, 90)) << "  (" << times.size()
            << " of " << runs.size() << " runs)\n";
    }
    std::vector<double> money;
    money.reserve(runs.size());
    for (const SimulationResult& run : runs) {
        money.push_back(run.endMoney);
    }
    out << "money at the end: " << Money(Percentile(money, 50)) << " / " << Money(Percentile(money, 10))
        << " / " << Money(Percentile(money, 90)) << '\n';
}

}  // namespace galleon::simulate
