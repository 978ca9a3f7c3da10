/*
 * Runs the command-line simulator inside the test process, with string streams in place of its two
 * outputs. One test feeds it bad arguments and looks for exit code 2 and the reason on the error
 * stream. The other makes a real run of a quarter of a game hour and checks that the summary, the
 * CSV and the PNG agree with the options and with each other. Both go through Simulate, which
 * passes the real game assets, so the second test depends on the shipped definitions.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "simulate/SimulateTool.h"
#include "support/TempFolder.h"

namespace galleon::simulate {
namespace {

struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

ToolRun Simulate(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    // The tool must finish before the streams are read, so the code is kept in a local first.
    const int code = RunSimulateTool(args, GALLEON_ASSETS_DIR, out, err);
    return {code, out.str(), err.str()};
}

TEST(SimulateToolTest, BadArgumentsAreRefusedWithTheirReason) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    // NaN has a case of its own because it compares false with everything, so a plain "not above
    // 0" test written as hours <= 0 would let it through. 7 frames a second is inside the range
    // but does not divide 60 evenly.
    for (const Case& c : {
             Case{{"--strategy", "lucky"},
                  "unknown strategy 'lucky' (known: greedy, cheapest, random, idle)"},
             Case{{"--hours", "0"}, "--hours must be a number above 0"},
             Case{{"--hours", "nan"}, "--hours must be a number above 0"},
             Case{{"--fps", "0"}, "--fps must be a whole number from 1 to 60"},
             Case{{"--fps", "7"}, "--fps must divide 60"},
             Case{{"--fps", "4.5"}, "--fps must be a whole number"},
             Case{{"--runs", "2", "--csv", "x.csv"}, "--csv and --plot are for one run"},
             Case{{"--seed"}, "--seed needs a value"},
             Case{{"--colour", "red"}, "unknown option '--colour'"},
         }) {
        const ToolRun run = Simulate(c.args);
        EXPECT_EQ(run.code, 2) << c.reason;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
}

TEST(SimulateToolTest, WritesTheCsvTheChartAndTheSummary) {
    testing_support::TempFolder folder;
    const std::string csv = (folder / "run.csv").string();
    const std::string png = (folder / "run.png").string();
    // 0.25 hours are 900 game seconds, which is why at least 15 minute rows are expected below.
    const ToolRun run = Simulate({"--hours", "0.25", "--seed", "5", "--csv", csv, "--plot", png});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("strategy greedy, 0.25 h, seed 5"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("purchases: "), std::string::npos) << run.out;
    // Progress goes to the error stream, which leaves the normal output to the summary.
    EXPECT_NE(run.err.find("simulate: 0.00 of 0.25 game hours"), std::string::npos) << run.err;

    std::ifstream table(csv);
    std::string line;
    std::getline(table, line);
    EXPECT_EQ(line, "kind,time_s,money,income_per_tick,ship_level,purchase,price,payback_s,decided_s");
    int minutes = 0;
    int purchases = 0;
    while (std::getline(table, line)) {
        // Searching backwards from position 0 can match only at the start of the line, so a
        // purchase name that contains the word is not counted.
        minutes += line.rfind("minute,", 0) == 0 ? 1 : 0;
        purchases += line.rfind("purchase,", 0) == 0 ? 1 : 0;
    }
    EXPECT_GE(minutes, 15);
    // The newline is part of the search: without it, a count of 1 would also match a summary that
    // says 12.
    EXPECT_NE(run.out.find("purchases: " + std::to_string(purchases) + "\n"), std::string::npos) << run.out;

    // A PNG of the chart's size: the signature, then IHDR's width and height.
    std::ifstream picture(png, std::ios::binary);
    // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then
    // width at 16 and height at 20. If the file is missing or empty, the zeros stay and the
    // signature check fails.
    std::string head(24, '\0');
    picture.read(head.data(), 24);
    ASSERT_EQ(head.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // PNG numbers are big-endian: 1400 is 00 00 05 78, or 5 * 256 + 120. The casts matter where
    // char is signed: the last byte of 900 is 0x84, which would turn negative and spoil the upper
    // bits.
    auto number = [&](size_t at) {
        return (static_cast<unsigned char>(head[at]) << 24) |
               (static_cast<unsigned char>(head[at + 1]) << 16) |
               (static_cast<unsigned char>(head[at + 2]) << 8) | static_cast<unsigned char>(head[at + 3]);
    };
    EXPECT_EQ(number(16), 1400u);
    EXPECT_EQ(number(20), 900u);
}

}  // namespace
}  // namespace galleon::simulate
