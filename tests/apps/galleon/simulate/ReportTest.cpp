/*
 * Checks the report functions on small hand-built values, without running a simulation. Percentile
 * is compared number by number, while WriteCsv and WriteSpread print into string streams whose
 * text is compared. The spread figures follow the same interpolation as the percentile cases, so a
 * change to that rule shows up in both tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "simulate/Report.h"

namespace galleon::simulate {
namespace {

TEST(ReportTest, PercentilesInterpolateBetweenRanks) {
    struct Case {
        std::vector<double> values;
        double p;
        double expected;
    };
    // The rank is p / 100 * (n - 1) in the sorted values. For {1, 2} at 90 it is 0.9, giving 1.9;
    // for {1, 2, 3, 4} at 50 it is 1.5, giving 2.5. The case {3, 1, 2} shows that the input may be
    // unsorted.
    for (const Case& c : {Case{{5}, 50, 5}, Case{{3, 1, 2}, 50, 2}, Case{{1, 2, 3, 4}, 50, 2.5},
                          Case{{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}, 10, 20}, Case{{1, 2}, 90, 1.9},
                          Case{{4, 8}, 0, 4}, Case{{4, 8}, 100, 8}}) {
        EXPECT_DOUBLE_EQ(Percentile(c.values, c.p), c.expected) << c.p;
    }
    // No values give NaN, which needs isnan because NaN equals nothing, itself included.
    EXPECT_TRUE(std::isnan(Percentile({}, 50)));
}

TEST(ReportTest, CsvHasOneLinePerRow_AndQuotesWhatNeedsIt) {
    SimulationResult result;
    // The zeros in a minute row are placeholders: its purchase, price, payback and decided columns
    // must come out empty, not as 0.
    result.rows.push_back({Row::Kind::Minute, 60, 1500.5, 30, 0, "", 0, 0, 0});
    result.rows.push_back({Row::Kind::Purchase, 80, 500, 33, 1, "Odd, \"name\"", 1000, 400, 79.75});
    std::ostringstream csv;
    WriteCsv(result, csv);
    EXPECT_EQ(csv.str(),
              "kind,time_s,money,income_per_tick,ship_level,purchase,price,payback_s,decided_s\n"
              "minute,60,1500.5,30,0,,,,\n"
              "purchase,80,500,33,1,\"Odd, \"\"name\"\"\",1000,400,79.75\n");
}

// Figures are median, 10th and 90th percentile. Morphs at 600 and 1200 s give 900, 660 and 1140 s,
// or 15, 11 and 19 minutes. The run without a morph counts only in the "of 3"; a single value,
// 5000 s, fills all three places.
TEST(ReportTest, SpreadCountsOnlyTheRunsThatReachedAMorph) {
    std::vector<SimulationResult> runs(3);
    runs[0].morphTimes = {600};
    runs[1].morphTimes = {1200, 5000};
    runs[2].morphTimes = {};
    runs[0].endMoney = 1000;
    runs[1].endMoney = 3000;
    runs[2].endMoney = 2000;
    std::ostringstream out;
    WriteSpread(runs, out);
    EXPECT_NE(out.str().find("morph to form 2: 0h 15m 00s / 0h 11m 00s / 0h 19m 00s  (2 of 3 runs)"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("morph to form 3: 1h 23m 20s / 1h 23m 20s / 1h 23m 20s  (1 of 3 runs)"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("money at the end: 2K / 1.2K / 2.8K"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace galleon::simulate
