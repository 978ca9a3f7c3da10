/*
 * Turns the command line into one simulation or a batch of them, and the results into text and
 * files. Parse checks the arguments before anything runs; RunSimulateTool then fixes the paths and
 * picks the route. A single run goes through RunSimulation and can also write a CSV and a chart,
 * while several go through SpreadRuns and yield only their spread. Results go to out, progress and
 * errors to err. The exit code is 0 for success or help, 2 for bad arguments and 1 for a failure
 * while running or writing.
 */
#include "simulate/SimulateTool.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include "simulate/PacingChart.h"
#include "simulate/Report.h"
#include "simulate/SpreadRuns.h"
#include "simulate/Strategy.h"

namespace galleon::simulate {

namespace {

constexpr double MaxHours = 10000;
constexpr int MaxFps = 60;
constexpr int MaxRuns = 10000;

// An empty csv or plot path means that output was not asked for.
struct ToolOptions {
    SimulationOptions simulation;
    std::filesystem::path csv;
    std::filesystem::path plot;
    int runs = 1;
    int jobs = 0;  // 0: one per core
};

// The whole text must be the number: from_chars stops at the first character it cannot use, so 12x
// leaves at short of end and is refused. Empty text, a leading space, a leading plus sign and a
// value too large for T are refused as well.
template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

std::string StrategyList() {
    std::string list;
    for (const std::string& name : StrategyNames()) {
        list += (list.empty() ? "" : ", ") + name;
    }
    return list;
}

// nullopt and a message in error for bad arguments.
std::optional<ToolOptions> Parse(const std::vector<std::string>& args, std::string& error) {
    ToolOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Each option takes a value, so a last word with nothing after it is an error whatever it
        // is. The message depends on whether it looks like an option.
        if (i + 1 >= args.size()) {
            error = name.rfind("--", 0) == 0 ? name + " needs a value" : "unexpected argument '" + name + "'";
            return std::nullopt;
        }
        // Moves i past the value, so the loop's own step lands on the next option name. The value
        // is taken as it stands, even if it begins with dashes, and a repeated option replaces the
        // earlier one.
        const std::string& value = args[++i];
        // Reads into a long long and tests the range before narrowing to the type of the target. A
        // seed of -1 is therefore refused instead of wrapping round to a large unsigned number. On
        // failure it has already filled in error, so the callers just return.
        auto whole = [&](auto& into, long long low, long long high) {
            auto number = ParseNumber<long long>(value);
            if (!number || *number < low || *number > high) {
                error = name + " must be a whole number from " + std::to_string(low) + " to " +
                        std::to_string(high);
                return false;
            }
            into = static_cast<std::remove_reference_t<decltype(into)>>(*number);
            return true;
        };
        if (name == "--strategy") {
            // This strategy is built only to test the name and is dropped at once, so its seed
            // does not matter; RunSimulation makes its own with the real seed.
            if (!MakeStrategy(value, 0)) {
                error = "unknown strategy '" + value + "' (known: " + StrategyList() + ")";
                return std::nullopt;
            }
            options.simulation.strategy = value;
        } else if (name == "--hours") {
            auto hours = ParseNumber<double>(value);
            // from_chars accepts inf and nan for a double. A nan would pass both comparisons,
            // since each is false for it, so the finite test is needed.
            if (!hours || !std::isfinite(*hours) || *hours <= 0 || *hours > MaxHours) {
                error = "--hours must be a number above 0 and at most " +
                        std::to_string(static_cast<int>(MaxHours));
                return std::nullopt;
            }
            options.simulation.hours = *hours;
        } else if (name == "--seed") {
            if (!whole(options.simulation.seed, 0, 4294967295LL)) {
                return std::nullopt;
            }
        } else if (name == "--fps") {
            if (!whole(options.simulation.fps, 1, MaxFps)) {
                return std::nullopt;
            }
            // RunSimulation divides 60 ticks by this to get its waiting stride: 20 gives strides
            // of 3 ticks, while 7 would not come out whole. It makes the same check itself, but
            // only once the run has begun.
            if (60 % options.simulation.fps != 0) {
                error = "--fps must divide 60 (1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30 or 60)";
                return std::nullopt;
            }
        } else if (name == "--runs") {
            if (!whole(options.runs, 1, MaxRuns)) {
                return std::nullopt;
            }
        } else if (name == "--jobs") {
            if (!whole(options.jobs, 1, 1024)) {
                return std::nullopt;
            }
        } else if (name == "--definitions") {
            options.simulation.definitions = value;
        } else if (name == "--save") {
            options.simulation.save = value;
        } else if (name == "--csv") {
            options.csv = value;
        } else if (name == "--plot") {
            options.plot = value;
        } else {
            error = "unknown option '" + name + "'";
            return std::nullopt;
        }
    }
    // Tested after the loop because the options may come in any order.
    if (options.runs > 1 && (!options.csv.empty() || !options.plot.empty())) {
        error = "--csv and --plot are for one run; --runs summarises the spread";
        return std::nullopt;
    }
    return options;
}

std::string Hours(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds / 3600.0);
    return text;
}

}  // namespace

// Lists the strategies through the same helper as the unknown-strategy error, so the two cannot
// disagree.
std::string SimulateUsageText() {
    return "  galleon tool simulate [--strategy NAME] [--hours H] [--seed S] [--fps N]\n"
           "                        [--definitions DIR] [--save FILE] [--csv FILE] [--plot FILE]\n"
           "                        [--runs N [--jobs J]]\n"
           "                                    a bot plays the game headless and reports its pace\n"
           "                                    (strategies: " +
           StrategyList() + "; docs/balance.md)\n";
}

int RunSimulateTool(const std::vector<std::string>& args, const std::filesystem::path& assets,
                    std::ostream& out, std::ostream& err) {
    // Help is recognised only as the sole argument; beside others, Parse treats the word like any
    // other option or value.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << "usage:\n" << SimulateUsageText();
        return 0;
    }
    std::string error;
    std::optional<ToolOptions> parsed = Parse(args, error);
    if (!parsed) {
        err << "galleon tool simulate: " << error << "\nusage:\n" << SimulateUsageText();
        return 2;
    }
    ToolOptions& options = *parsed;
    SimulationOptions& simulation = options.simulation;
    simulation.assets = assets;
    // Paths are the user's; the game runs in its assets folder.
    for (std::filesystem::path* path :
         {&simulation.definitions, &simulation.save, &options.csv, &options.plot}) {
        // An empty path must stay empty, since that is how the code below tells that an option was
        // not given.
        if (!path->empty()) {
            *path = std::filesystem::absolute(*path);
        }
    }
    // Failures of the run and of the output files arrive here as exceptions and become a message
    // and exit code 1.
    try {
        if (options.runs > 1) {
            // hardware_concurrency may return 0 when the number of cores is unknown, so at least
            // one job is used.
            const int jobs = options.jobs > 0
                                 ? options.jobs
                                 : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
            const auto results = SpreadRuns(simulation, options.runs, jobs, [&](int done) {
                err << "simulate: " << done << " of " << options.runs << " runs done\n";
            });
            // The seeds are shown as a range with one for each run: seed 5 with 10 runs reads 5 to
            // 14.
            out << "strategy " << simulation.strategy << ", " << simulation.hours << " h, seeds "
                << simulation.seed << " to " << simulation.seed + static_cast<uint32_t>(options.runs - 1)
                << "\n";
            WriteSpread(results, out);
            return 0;
        }
        // The callback holds references to err and simulation, so both must outlive the run; here
        // they do, as RunSimulation returns before either goes away.
        simulation.progress = [&](double seconds) {
            err << "simulate: " << Hours(seconds) << " of " << simulation.hours << " game hours\n";
        };
        const SimulationResult result = RunSimulation(simulation);
        if (!options.csv.empty()) {
            std::ofstream csv(options.csv);
            WriteCsv(result, csv);
            // The one check covers opening and writing: a stream that failed to open ignores the
            // writes and still reports failure here. Flushing by hand matters because the
            // destructor would hide a late write error.
            if (!csv.flush()) {
                throw std::runtime_error("cannot write " + options.csv.string());
            }
        }
        if (!options.plot.empty()) {
            WritePacingChart(
                result, "Galleon, " + simulation.strategy + " bot, seed " + std::to_string(simulation.seed),
                options.plot);
        }
        // Printed after the files are written, so if the CSV or the chart fails, the summary does
        // not appear and the exit code is 1.
        out << "strategy " << simulation.strategy << ", " << simulation.hours << " h, seed "
            << simulation.seed << ", " << simulation.fps << " steps a second while waiting\n";
        WriteSummary(result, out);
        return 0;
    } catch (const std::exception& failure) {
        err << "galleon tool simulate: " << failure.what() << "\n";
        return 1;
    }
}

}  // namespace galleon::simulate
