#include "framework/format/ObjectFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/Log.h"
#include "serial/JsonRecord.h"

namespace sample {
// A record for the JSON cases. SavedFields ties each JSON key to a member, and the key also names
// the culprit in the warning about a bad value.
struct Reward {
    int amount = 0;
    std::string title;
    static constexpr auto SavedFields() {
        return engine::Fields(engine::Field("amount", &Reward::amount),
                              engine::Field("title", &Reward::title));
    }
};
}  // namespace sample

namespace {

using Core::LooseValue;
using Core::ObjectFormatter;

TEST(ObjectFormatterTest, TextFormsOfEveryValue) {
    EXPECT_EQ(ObjectFormatter::Cast<std::string>(std::string("as is")), "as is");
    EXPECT_EQ(ObjectFormatter::Cast<std::string>(true), "True");
    EXPECT_EQ(ObjectFormatter::Cast<std::string>(-42), "-42");
    EXPECT_EQ(ObjectFormatter::Cast<std::string>(1.5f), "1.5");
    // Doubles keep 15 significant digits and floats 7, so 12345678.0f is rounded to 1.234568 and
    // written with an exponent.
    EXPECT_EQ(ObjectFormatter::Cast<std::string>(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(ObjectFormatter::Cast<std::string>(12345678.0f), "1.234568E+07");
}

TEST(ObjectFormatterTest, NumbersFromTextWithUsEnglishRules) {
    struct Case {
        const char* text;
        double value;
    };
    // Commas after the first digit are skipped without regard to groups of three, so "1,5," reads
    // as 15. A result too large becomes a signed infinity and one too small becomes 0; neither is
    // an error.
    for (const Case& c : std::initializer_list<Case>{{"1234.5", 1234.5},
                                                     {" 1,234.5 ", 1234.5},
                                                     {"-0.25", -0.25},
                                                     {"+3", 3},
                                                     {"1,5,", 15},
                                                     {"1e3", 1000},
                                                     {".5", 0.5},
                                                     {"5.", 5},
                                                     {"1E+400", std::numeric_limits<double>::infinity()},
                                                     {"0.5e400", std::numeric_limits<double>::infinity()},
                                                     {"-1e400", -std::numeric_limits<double>::infinity()},
                                                     {"1e-400", 0},
                                                     {"infinity", std::numeric_limits<double>::infinity()}}) {
        EXPECT_EQ(ObjectFormatter::ToDouble(std::string(c.text)), c.value) << c.text;
    }
    // NaN never equals itself, so the table's EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(ObjectFormatter::ToDouble(std::string("NaN"))));
    EXPECT_EQ(ObjectFormatter::Cast<float>(std::string("0.1")), 0.1f) << "read as double, then narrowed";
    // The whole text must form one decimal number: a leading comma, a second point, an exponent
    // without digits, hexadecimal and inner spaces are all refused.
    for (const char* bad : {"", " ", ",5", "1.2.3", "12abc", "1e", "0x10", "1 2", "-"}) {
        EXPECT_THROW(ObjectFormatter::ToDouble(std::string(bad)), std::invalid_argument) << bad;
    }
}

TEST(ObjectFormatterTest, IntegersFromTextAndNumbers) {
    EXPECT_EQ(ObjectFormatter::Cast<int>(std::string(" -42 ")), -42);
    EXPECT_EQ(ObjectFormatter::Cast<int>(std::string("2147483647")), 2147483647);
    EXPECT_EQ(ObjectFormatter::Cast<int>(std::string("-2147483648")), std::numeric_limits<int>::min());
    // The digits without the sign are one more than the largest long long, so reading them as
    // positive and negating afterwards would overflow.
    EXPECT_EQ(ObjectFormatter::Cast<long long>(std::string("-9223372036854775808")),
              std::numeric_limits<long long>::min());
    // 2.5 and 3.5 are both needed: cutting would turn 3.5 into 3, and rounding halves away from
    // zero would turn 2.5 into 3.
    EXPECT_EQ(ObjectFormatter::Cast<int>(2.5), 2) << "halves to even";
    EXPECT_EQ(ObjectFormatter::Cast<int>(3.5f), 4);
    EXPECT_EQ(ObjectFormatter::Cast<int>(-2.5), -2);
    EXPECT_EQ(ObjectFormatter::Cast<int>(true), 1);
    EXPECT_EQ(ObjectFormatter::Cast<long long>(1e18), 1000000000000000000LL);
    // One above the int maximum, then a number too long even for 64 bits; both must throw instead
    // of wrapping round.
    EXPECT_THROW(ObjectFormatter::ToInt(std::string("2147483648")), std::out_of_range);
    EXPECT_THROW(ObjectFormatter::ToInt(std::string("99999999999999999999999")), std::out_of_range);
    EXPECT_THROW(ObjectFormatter::ToInt(3000000000LL), std::out_of_range);
    EXPECT_THROW(ObjectFormatter::ToInt(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    // The largest long long is about 9.22e18, so this double lies just beyond it.
    EXPECT_THROW(ObjectFormatter::ToLong(9.3e18), std::out_of_range);
    EXPECT_THROW(ObjectFormatter::ToInt(std::string("1.5")), std::invalid_argument);
    EXPECT_THROW(ObjectFormatter::ToInt(std::string("1,000")), std::invalid_argument);
}

TEST(ObjectFormatterTest, BooleansFromTextAndNumbers) {
    EXPECT_EQ(ObjectFormatter::Cast<bool>(std::string(" true ")), true);
    EXPECT_EQ(ObjectFormatter::Cast<bool>(std::string("False")), false);
    EXPECT_EQ(ObjectFormatter::Cast<bool>(0.0f), false);
    EXPECT_EQ(ObjectFormatter::Cast<bool>(-3), true);
    // Only the words count as boolean text, so "1" is refused although a nonzero number converts
    // to true.
    EXPECT_THROW(ObjectFormatter::ToBool(std::string("yes")), std::invalid_argument);
    EXPECT_THROW(ObjectFormatter::ToBool(std::string("1")), std::invalid_argument);
}

TEST(ObjectFormatterTest, OtherTypesAreReadAsJsonOrWarned) {
    engine::CaptureLog log;
    auto reward = ObjectFormatter::Cast<sample::Reward>(std::string(R"({"amount":1000,"title":"Chest"})"));
    // Stops the test on an empty result, since the next lines dereference it.
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->amount, 1000);
    EXPECT_EQ(reward->title, "Chest");
    EXPECT_TRUE(log.Lines().empty());

    // The text is valid JSON but the field has the wrong type. The reader's warning comes first,
    // naming the field, and the formatter's own follows.
    EXPECT_FALSE(ObjectFormatter::Cast<sample::Reward>(std::string(R"({"amount":"many"})")));
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"[Type Formatter] amount: expected an integer, found string",
                                        "Unsupported type of reflection sample.Reward"}));
    // Drops the two earlier warnings so that the exact comparison below sees this call's output
    // alone.
    log.Clear();
    EXPECT_FALSE(ObjectFormatter::Cast<sample::Reward>(7, false));
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Unsupported type of reflection sample.Reward"}));
    EXPECT_EQ(ObjectFormatter::Cast<std::vector<int>>(std::string("[1,2]")), (std::vector<int>{1, 2}));
}

}  // namespace
