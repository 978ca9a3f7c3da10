/*
 * Checks the texts StringFormatter makes for amounts, decimal cuts, group suffixes and durations,
 * and the seven-digit float text of engine::ToText. ToIdleFormat scales an amount by a power of a
 * thousand, cuts its decimals and appends the group's Prefix, so 1234.5 becomes 1.23K. Tables of
 * worked examples fix the edges, while ReferenceIdleFormat rebuilds the result through printf so
 * that many random floats can be compared with it. The decimal sign comes from a NumberCulture,
 * which can be kept in stored settings.
 */
#include "framework/format/StringFormatter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "core/StoredSettings.h"
#include "core/TextForm.h"
#include "support/TempFolder.h"

namespace {

using Core::NumberCulture;
using Core::StringFormatter;

// The amount is a double so that the float and double suites can share the type; the float suite
// narrows it before the call.
struct AmountCase {
    double amount;
    const char* text;
};

class IdleFormatFloatTest : public testing::TestWithParam<AmountCase> {};

TEST_P(IdleFormatFloatTest, CutsToTwoDecimalsAboveAThousandWithTheGroupSuffix) {
    EXPECT_EQ(StringFormatter::ToIdleFormat(static_cast<float>(GetParam().amount)), GetParam().text);
}

// Decimals are cut, not rounded: 999999 scales to 999.999 and gives 999.99K. Zeros left at the end
// go too, so 1005 scales to 1.005, is cut to 1.00 and shows as 1K. Negative amounts show as 0,
// while NaN keeps its own text.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, IdleFormatFloatTest,
    testing::Values(AmountCase{0, "0"}, AmountCase{-5, "0"}, AmountCase{-1e30, "0"}, AmountCase{7, "7"},
                    AmountCase{0.5, "0"}, AmountCase{999.9, "999"}, AmountCase{999.999, "999"},
                    AmountCase{1000, "1K"}, AmountCase{1234.5, "1.23K"}, AmountCase{1500, "1.5K"},
                    AmountCase{1005, "1K"}, AmountCase{999999, "999.99K"}, AmountCase{1000000, "1M"},
                    AmountCase{2.5e9, "2.5B"}, AmountCase{1e12, "1T"}, AmountCase{1e15, "1Aa"},
                    AmountCase{1e18, "1Ab"}, AmountCase{10000, "10K"}, AmountCase{12345678, "12.34M"},
                    // The group comes from the single-precision logarithm: a float just
                    // below a thousand may count as one.
                    AmountCase{999.9999, "0.99K"}, AmountCase{999.99, "999"}, AmountCase{FLT_MAX, "340.28Ah"},
                    AmountCase{0.0009, "0"}, AmountCase{1e-7, "0"},
                    AmountCase{std::numeric_limits<double>::quiet_NaN(), "NaN"}));

class IdleFormatDoubleTest : public testing::TestWithParam<AmountCase> {};

TEST_P(IdleFormatDoubleTest, SameRulesInDoublePrecision) {
    EXPECT_EQ(StringFormatter::ToIdleFormat(GetParam().amount), GetParam().text);
}

// Here 999.9999 stays below a thousand, unlike in the float suite. DBL_MAX is about 1.7976e308, so
// it falls in group 102 (10^306) and leaves 179.76.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, IdleFormatDoubleTest,
    testing::Values(AmountCase{0, "0"}, AmountCase{-5, "0"}, AmountCase{7, "7"}, AmountCase{0.5, "0"},
                    AmountCase{999.9, "999"}, AmountCase{999.999, "999"}, AmountCase{999.9999, "999"},
                    AmountCase{1000, "1K"}, AmountCase{1234.5, "1.23K"}, AmountCase{1500, "1.5K"},
                    AmountCase{1005, "1K"}, AmountCase{999999, "999.99K"}, AmountCase{1000000, "1M"},
                    AmountCase{2.5e9, "2.5B"}, AmountCase{1e12, "1T"}, AmountCase{1e15, "1Aa"},
                    AmountCase{1e18, "1Ab"}, AmountCase{1e30, "1Af"}, AmountCase{FLT_MAX, "340.28Ah"},
                    AmountCase{DBL_MAX, "179.76Dt"}));

TEST(IdleFormatTest, DoubleTextHasFifteenDigits) {
    // Fifteen significant digits for doubles: 1.2345678901234567 stays long.
    EXPECT_EQ(StringFormatter::DotFormat(1.2345678901234567, 20), "1.23456789012346");
}

TEST(IdleFormatTest, IntegersGoThroughSinglePrecision) {
    EXPECT_EQ(StringFormatter::ToIdleFormat(1500), "1.5K");
    EXPECT_EQ(StringFormatter::ToIdleFormat(-3), "0");
    // 16777217 is 2^24 + 1, the first positive integer a float cannot hold; it becomes 16777216,
    // which the two decimals do not reveal.
    EXPECT_EQ(StringFormatter::ToIdleFormat(16777217), "16.77M");
    EXPECT_EQ(StringFormatter::ToIdleFormat(std::numeric_limits<int>::max()), "2.14B");
}

TEST(IdleFormatTest, ToNearestRoundsHalvesToEvenAndMayReachTheNextThousand) {
    struct Case {
        float amount;
        const char* text;
    };
    // The group is chosen before rounding, so 999.5 becomes 1000 with no suffix. Amounts in group
    // 0 round to whole numbers, halves to even; higher groups round to two decimals, so 1237
    // scales to 1.237 and gives 1.24K.
    for (const Case& c : std::initializer_list<Case>{{1237, "1.24K"},
                                                     {1999.5f, "2K"},
                                                     {999999.5f, "1M"},
                                                     {999.5f, "1000"},
                                                     {998.5f, "998"},
                                                     {2.5f, "2"},
                                                     {3.5f, "4"},
                                                     {1234.5f, "1.23K"}}) {
        EXPECT_EQ(StringFormatter::ToIdleFormat(c.amount, true), c.text) << c.amount;
    }
    // In double precision 999999.5 stays in the thousands and rounds up to 1000 of them.
    EXPECT_EQ(StringFormatter::ToIdleFormat(999999.5, true), "1000K");
    EXPECT_EQ(StringFormatter::ToIdleFormat(1237.0, true), "1.24K");
}

TEST(IdleFormatTest, OptionsChangeDecimalsAndWhereTheyStart) {
    // The third argument is the number of decimals and the fourth the first group that shows them:
    // with 2, thousands are cut to 1K but millions keep 1.23M, and with 0 even 12.345 shows
    // decimals.
    EXPECT_EQ(StringFormatter::ToIdleFormat(1234.5f, false, 3), "1.234K");
    EXPECT_EQ(StringFormatter::ToIdleFormat(1234.5f, false, 0), "1K");
    EXPECT_EQ(StringFormatter::ToIdleFormat(12.345f, false, 2, 0), "12.34");
    EXPECT_EQ(StringFormatter::ToIdleFormat(1234.5f, false, 2, 2), "1K");
    EXPECT_EQ(StringFormatter::ToIdleFormat(1234567.0f, false, 2, 2), "1.23M");
    EXPECT_EQ(StringFormatter::ToIdleFormat(33.333332f), "33")
        << "a module a third done shows 33 before the %";
}

TEST(IdleFormatTest, CommaCultureCutsAtTheComma) {
    // The cut has to look for the culture's own separator; searching for a point would leave
    // 1,2345 whole.
    EXPECT_EQ(StringFormatter::ToIdleFormat(1234.5f, false, 2, 1, NumberCulture::Comma()), "1,23K");
    EXPECT_EQ(StringFormatter::ToIdleFormat(1500.0f, false, 2, 1, NumberCulture::Comma()), "1,5K");
    EXPECT_EQ(StringFormatter::ToIdleFormat(1000.0f, false, 2, 1, NumberCulture::Comma()), "1K");
    EXPECT_EQ(StringFormatter::DotFormat(12.5f, 2, NumberCulture::Comma()), "12,5");
}

TEST(IdleFormatTest, CultureComesFromTheStoredSetting) {
    testing_support::TempFolder folder;
    engine::StoredSettings settings(folder / "settings.json");
    // Nothing is stored yet, so the culture falls back to the point.
    EXPECT_EQ(NumberCulture::FromSettings(settings).decimalSeparator, '.');
    NumberCulture::Store(settings, NumberCulture::Comma());
    ASSERT_TRUE(settings.Save());
    // A second settings object on the same path proves that the choice went through the file and
    // not just memory.
    engine::StoredSettings reread(folder / "settings.json");
    EXPECT_EQ(NumberCulture::FromSettings(reread).decimalSeparator, ',');
    // A stored text that names no known culture also falls back to the point.
    reread.SetString(NumberCulture::SettingKey, "x");
    EXPECT_EQ(NumberCulture::FromSettings(reread).decimalSeparator, '.');
}

// The straightforward form: printf's %.7g and the same cut.
std::string ReferenceIdleFormat(float amount) {
    // The negated test catches NaN as well and gives 0, where ToIdleFormat gives NaN, so callers
    // must keep NaN out of the comparison.
    if (!(amount > 0)) {
        return "0";
    }
    // The logarithm is taken in double, then narrowed before the division, and the order matters
    // at the edges: for 999.9999f it lies so close to 3 that narrowing makes it exactly 3, giving
    // group 1. For 12345678 it is about 7.09, and 7.09 / 3 cuts to group 2.
    int group = static_cast<int>(static_cast<float>(std::log10(static_cast<double>(amount))) / 3.0f);
    // Tiny amounts have a negative logarithm: 10^-3.9 gives -1.3, which cuts to -1 and would
    // otherwise scale the amount up.
    group = std::max(group, 0);
    // The divisor is narrowed first so that the division stays in single precision; a double
    // quotient could differ in the last printed digits.
    amount /= static_cast<float>(std::pow(10.0, 3 * group));
    const int decimals = group < 1 ? 0 : 2;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(amount));
    // DotFormat both cuts the decimals and removes trailing zeros, so 1.500 would end as 1.5.
    std::string text = StringFormatter::DotFormat(buffer, ".", decimals);
    return text + std::string(StringFormatter::Prefix(group));
}

TEST(IdleFormatTest, AgreesWithThePrintfFormOverMixedAmounts) {
    std::mt19937 random(11);
    // Drawing the exponent rather than the amount spreads the samples evenly over the
    // thousand-groups. The range runs from below 0.001, where the group needs clamping, to about
    // 3.2e38, close to the largest float.
    std::uniform_real_distribution<double> exponent(-3.9, 38.5);
    for (int i = 0; i < 300000; ++i) {
        const auto amount = static_cast<float>(std::pow(10.0, exponent(random)));
        if (!std::isfinite(amount)) {
            continue;
        }
        ASSERT_EQ(StringFormatter::ToIdleFormat(amount), ReferenceIdleFormat(amount)) << amount;
    }
    // Around each thousand-group's first amount, float by float.
    for (int group = 1; group <= 12; ++group) {
        float amount = static_cast<float>(std::pow(10.0, 3 * group));
        // Steps back 300 floats so that the 600 compared next lie on both sides of the boundary,
        // where a small difference in the logarithm changes the group.
        for (int i = 0; i < 300; ++i) {
            amount = std::nextafter(amount, 0.0f);
        }
        for (int i = 0; i < 600; ++i, amount = std::nextafter(amount, INFINITY)) {
            ASSERT_EQ(StringFormatter::ToIdleFormat(amount), ReferenceIdleFormat(amount)) << amount;
        }
    }
}

TEST(GeneralTextTest, SevenDigitsMatchPrintfRoundingEverywhere) {
    std::mt19937 random(5);
    for (int i = 0; i < 300000; ++i) {
        // Random bit patterns reach every exponent, both signs and subnormal values, which a
        // uniform range would hardly touch. Infinities, NaN and zero are skipped below.
        const float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
        if (!std::isfinite(value) || value == 0) {
            continue;
        }
        char expected[64];
        // One digit before the point and six after it make seven significant digits.
        std::snprintf(expected, sizeof expected, "%.6e", static_cast<double>(value));
        const std::string text = engine::ToText(value);
        // Same value to seven digits: reading both back gives the same double.
        ASSERT_EQ(std::stod(text), std::stod(expected)) << text << " vs " << expected;
    }
}

TEST(DotFormatTest, CutsAtTheFirstSeparator) {
    struct Case {
        const char* text;
        const char* separator;
        int digits;
        const char* result;
    };
    // Without the separator the text stays as it is. Trailing zeros go only after the separator,
    // along with a separator left bare, so 12.00 gives 12 but 100.5 cut to no decimals keeps 100.
    // A negative digit count works like 0, and everything after the first separator counts as
    // decimals, as in 1.2.3.
    for (const Case& c : std::initializer_list<Case>{{"12", ",", 2, "12"},
                                                     {"12.50", ".", 2, "12.5"},
                                                     {"12.00", ".", 2, "12"},
                                                     {"12.345", ".", 1, "12.3"},
                                                     {"12.345", ",", 1, "12.345"},
                                                     {"100.5", ".", 0, "100"},
                                                     {"1000.5", ".", -3, "1000"},
                                                     {"0.5", ".", 0, "0"},
                                                     {"1.2.3", ".", 5, "1.2.3"},
                                                     {"", ".", 2, ""}}) {
        EXPECT_EQ(StringFormatter::DotFormat(c.text, c.separator, c.digits), c.result) << c.text;
    }
    // With no separator named, text with a comma and text with a point are both cut.
    EXPECT_EQ(StringFormatter::DotFormat("1,239", 2), "1,23");
    EXPECT_EQ(StringFormatter::DotFormat("1.239", 2), "1.23");
    EXPECT_EQ(StringFormatter::DotFormat("1,50"), "1,5") << "the comma is the default separator";
    // The float sum is not exactly 0.3; the seven-digit text hides the error before the cut.
    EXPECT_EQ(StringFormatter::DotFormat(0.1f + 0.2f, 5), "0.3");
}

TEST(PrefixTest, NamesEveryThousandGroup) {
    struct Case {
        int index;
        const char* text;
    };
    // After T the suffixes are letter pairs, 26 to each first letter, starting at 5. Index 31 is
    // 26 past Aa, hence Ba; 102 is 97 past it, or 3 * 26 + 19, hence Dt. Indexes beyond 108 stay
    // at Dz and negative ones give no suffix.
    for (const Case& c : std::initializer_list<Case>{{0, ""},
                                                     {1, "K"},
                                                     {2, "M"},
                                                     {3, "B"},
                                                     {4, "T"},
                                                     {5, "Aa"},
                                                     {6, "Ab"},
                                                     {12, "Ah"},
                                                     {30, "Az"},
                                                     {31, "Ba"},
                                                     {57, "Ca"},
                                                     {83, "Da"},
                                                     {102, "Dt"},
                                                     {108, "Dz"},
                                                     {109, "Dz"},
                                                     {-1, ""}}) {
        EXPECT_EQ(StringFormatter::Prefix(c.index), c.text) << c.index;
    }
    // Group 102 is the last a double can reach, since 10^309 overflows. The factor 1.5 keeps each
    // amount clear of the group boundary.
    for (int group = 1; group <= 102; ++group) {
        const std::string text = StringFormatter::ToIdleFormat(std::pow(10.0, 3 * group) * 1.5);
        EXPECT_EQ(text, "1.5" + std::string(StringFormatter::Prefix(group))) << group;
    }
}

TEST(HumanTimeTest, WritesFromTheLargestNonZeroUnit) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Seconds are first rounded to milliseconds and then cut: 59.9996 becomes 60.000 and shows
    // 01:00, while 59.9994 becomes 59.999 and shows 59. Leading zero units are left out but later
    // ones stay, so 3600 gives 01:00:00. A negative time gets one minus in front, and NaN reads as
    // zero.
    for (const Case& c : std::initializer_list<Case>{{90061, "01 01:01:01"},
                                                     {3725, "01:02:05"},
                                                     {65, "01:05"},
                                                     {5, "05"},
                                                     {0, "00"},
                                                     {59.9996, "01:00"},
                                                     {59.9994, "59"},
                                                     {3600, "01:00:00"},
                                                     {86400 * 123.0 + 7, "123 00:00:07"},
                                                     {-65, "-01:05"},
                                                     {std::numeric_limits<double>::quiet_NaN(), "00"}}) {
        EXPECT_EQ(StringFormatter::ToHumanTimeFormat(c.seconds), c.text) << c.seconds;
    }
    EXPECT_EQ(StringFormatter::ToHumanTimeFormat(65.0f), "01:05");
    // Infinity has no sensible clock text, so the test asks only that the call returns something.
    EXPECT_FALSE(StringFormatter::ToHumanTimeFormat(std::numeric_limits<double>::infinity()).empty());
}

TEST(HumanTimeTest, DurationShowsHoursOfTheDayAndMinutes) {
    using namespace std::chrono;
    // The duration overload writes just hours and minutes: whole days drop out, so 25 hours 4
    // minutes gives 01:04, and 59999 ms is cut to 00:00 rather than rounded up.
    EXPECT_EQ(StringFormatter::ToHumanTimeFormat(duration_cast<milliseconds>(minutes(90))), "01:30");
    EXPECT_EQ(StringFormatter::ToHumanTimeFormat(duration_cast<milliseconds>(hours(25) + minutes(4))),
              "01:04");
    EXPECT_EQ(StringFormatter::ToHumanTimeFormat(milliseconds(59999)), "00:00");
    // The lowest millisecond count has no positive counterpart, so plain negation would overflow;
    // it must read the same as its neighbour one millisecond above.
    EXPECT_EQ(StringFormatter::ToHumanTimeFormat(milliseconds::min()),
              StringFormatter::ToHumanTimeFormat(milliseconds::min() + milliseconds(1)));
}

}  // namespace
