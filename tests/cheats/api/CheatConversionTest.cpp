/*
 * Pins down which cheat values convert to which kinds, and with what result. A single table drives
 * most of it: each row is converted and must either equal its expected value or throw
 * CheatArgumentError. Two smaller tests cover what the table leaves open, namely values that pass
 * through untouched and the exact wording of the error.
 */
#include "cheats/api/CheatConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/EnumName.h"

using namespace cheats;

namespace {

// One row of the table: a value, the kind asked for and the outcome. The braces in the rows build
// the CheatValue from a plain C++ value, so the literal's type matters: int32_t{7} and 7.0 start
// from different kinds.
struct ConversionCase {
    CheatValue input;
    CheatValueKind kind;
    std::optional<CheatValue> expected;  // nullopt: the conversion fails
};

// Names a row in failure output, for example "42" (String) to Int32. The source kind is needed
// because a text and a number can print alike.
std::string Describe(const ConversionCase& c) {
    return "\"" + c.input.Text() + "\" (" + engine::EnumName(c.input.Kind()) + ") to " +
           engine::EnumName(c.kind);
}

TEST(CheatConversion, ConvertsByInvariantDotNetRulesOrFailsWithAnArgumentError) {
    // Not-a-number has no whole number to round to, so its row expects a failure, not some
    // arbitrary integer.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The range check looks at the finished number, not at the exponent alone: "0.1e400" is 1e399,
    // still far above the largest double of about 1.8e308, so it fails. Source matters as well:
    // the text "3.4e39" fails for Single, yet the double 1e39 becomes infinity. Rounding half to
    // even takes 2.5 to 2 but 3.5 to 4. The exponent rows at 9223372036854775807 and beyond guard
    // against overflow when digits shift the exponent: with "12345" in front, adding the four
    // extra places would pass the end of 64 bits.
    const std::vector<ConversionCase> cases = {
        // Text to whole numbers: white space and one sign, digits only, range-checked.
        {"42", CheatValueKind::Int32, CheatValue(int32_t{42})},
        {" \t-7 ", CheatValueKind::Int32, CheatValue(int32_t{-7})},
        {"+5", CheatValueKind::Byte, CheatValue(uint8_t{5})},
        {"-0", CheatValueKind::UInt32, CheatValue(uint32_t{0})},
        {"-2147483648", CheatValueKind::Int32, CheatValue(std::numeric_limits<int32_t>::min())},
        {"2147483648", CheatValueKind::Int32, std::nullopt},
        {"256", CheatValueKind::Byte, std::nullopt},
        {"-1", CheatValueKind::UInt64, std::nullopt},
        {"18446744073709551615", CheatValueKind::UInt64, CheatValue(std::numeric_limits<uint64_t>::max())},
        {"18446744073709551616", CheatValueKind::UInt64, std::nullopt},
        {"-9223372036854775808", CheatValueKind::Int64, CheatValue(std::numeric_limits<int64_t>::min())},
        {"-129", CheatValueKind::SByte, std::nullopt},
        {"1,000", CheatValueKind::Int32, std::nullopt},
        {"1e3", CheatValueKind::Int32, std::nullopt},
        {"12a", CheatValueKind::Int32, std::nullopt},
        {"- 5", CheatValueKind::Int32, std::nullopt},
        {"", CheatValueKind::Int16, std::nullopt},
        // Text to floating numbers: group separators, fraction, exponent, named values.
        {"1,000.5", CheatValueKind::Double, CheatValue(1000.5)},
        {"1.5e3", CheatValueKind::Single, CheatValue(1500.0f)},
        {"-.5", CheatValueKind::Double, CheatValue(-0.5)},
        {"5.", CheatValueKind::Double, CheatValue(5.0)},
        {"-Infinity", CheatValueKind::Double, CheatValue(-std::numeric_limits<double>::infinity())},
        {",5", CheatValueKind::Double, std::nullopt},
        {"1e", CheatValueKind::Double, std::nullopt},
        {"0x10", CheatValueKind::Double, std::nullopt},
        {"3.4e39", CheatValueKind::Single, std::nullopt},
        {"0.1e400", CheatValueKind::Double, std::nullopt},
        {"1e-50", CheatValueKind::Single, CheatValue(0.0f)},
        // Exponent boundaries: the finite ends of each kind, and exponents at and past the ends of
        // 64 bits; too large fails, too small reads as zero.
        {"3.4028234e38", CheatValueKind::Single, CheatValue(std::numeric_limits<float>::max())},
        {"1.7976931348623157e308", CheatValueKind::Double, CheatValue(std::numeric_limits<double>::max())},
        {"1.8e308", CheatValueKind::Double, std::nullopt},
        {"4.9e-324", CheatValueKind::Double, CheatValue(std::numeric_limits<double>::denorm_min())},
        {"12345e9223372036854775807", CheatValueKind::Double, std::nullopt},
        {"-12345e9223372036854775807", CheatValueKind::Single, std::nullopt},
        {"0.0001e9223372036854775807", CheatValueKind::Double, std::nullopt},
        {"1e9223372036854775808", CheatValueKind::Double, std::nullopt},
        {"12345e-9223372036854775808", CheatValueKind::Double, CheatValue(0.0)},
        {"0.5e-9223372036854775808", CheatValueKind::Double, CheatValue(0.0)},
        {"-1e-9223372036854775809", CheatValueKind::Single, CheatValue(-0.0f)},
        // Decimal: no exponent, a trailing sign is allowed.
        {"1,234.25", CheatValueKind::Decimal, CheatValue(1234.25L)},
        {"5-", CheatValueKind::Decimal, CheatValue(-5.0L)},
        {"1e3", CheatValueKind::Decimal, std::nullopt},
        {"1e30", CheatValueKind::Double, CheatValue(1e30)},
        {"100000000000000000000000000000", CheatValueKind::Decimal, std::nullopt},
        // Booleans and characters.
        {"true", CheatValueKind::Boolean, CheatValue(true)},
        {" FALSE ", CheatValueKind::Boolean, CheatValue(false)},
        {"yes", CheatValueKind::Boolean, std::nullopt},
        {"1", CheatValueKind::Boolean, std::nullopt},
        {"x", CheatValueKind::Char, CheatValue('x')},
        {"xy", CheatValueKind::Char, std::nullopt},
        {"", CheatValueKind::Char, std::nullopt},
        // Primitives to text; none passes for a text only.
        {int32_t{42}, CheatValueKind::String, CheatValue("42")},
        {true, CheatValueKind::String, CheatValue("True")},
        {1.5f, CheatValueKind::String, CheatValue("1.5")},
        {CheatValue(), CheatValueKind::String, CheatValue()},
        {CheatValue(), CheatValueKind::Int32, std::nullopt},
        // Between numeric kinds: floating to whole rounds half to even, range-checked.
        {2.5f, CheatValueKind::Int32, CheatValue(int32_t{2})},
        {3.5, CheatValueKind::Int32, CheatValue(int32_t{4})},
        {-2.5, CheatValueKind::Int64, CheatValue(int64_t{-2})},
        {300.0, CheatValueKind::Byte, std::nullopt},
        {nan, CheatValueKind::Int32, std::nullopt},
        {int32_t{-1}, CheatValueKind::UInt32, std::nullopt},
        {int64_t{300}, CheatValueKind::Int16, CheatValue(int16_t{300})},
        {std::numeric_limits<uint64_t>::max(), CheatValueKind::Int64, std::nullopt},
        {int32_t{7}, CheatValueKind::Double, CheatValue(7.0)},
        {1e39, CheatValueKind::Single, CheatValue(std::numeric_limits<float>::infinity())},
        {1e30, CheatValueKind::Decimal, std::nullopt},
        // Booleans count as 1 and 0; characters convert to and from whole numbers only.
        {true, CheatValueKind::Int32, CheatValue(int32_t{1})},
        {int32_t{0}, CheatValueKind::Boolean, CheatValue(false)},
        {2.0, CheatValueKind::Boolean, CheatValue(true)},
        {'A', CheatValueKind::Int32, CheatValue(int32_t{65})},
        {int32_t{66}, CheatValueKind::Char, CheatValue('B')},
        {'A', CheatValueKind::Double, std::nullopt},
        {true, CheatValueKind::Char, std::nullopt},
        // Values that are not primitives convert to nothing but Object.
        {CheatCallback([] {}), CheatValueKind::Int32, std::nullopt},
        {CheatMessageData{CheatMessageTypes::Info, "hi"}, CheatValueKind::String, std::nullopt},
        {CheatValueList{CheatValue(1)}, CheatValueKind::String, std::nullopt},
    };
    for (const ConversionCase& c : cases) {
        // All rows share the two checks below, so without this trace a failure would not tell
        // which row it came from.
        SCOPED_TRACE(Describe(c));
        // The wrapped optional tells success from failure. An expected CheatValue() is still a
        // value, so the row turning an empty value into String expects success with an empty
        // result, while the same input to Int32 expects an error.
        if (c.expected) {
            EXPECT_EQ(ConvertCheatValue(c.input, c.kind), *c.expected);
        } else {
            // Only this exception type counts. A different exception, or a normal return, fails
            // the row.
            EXPECT_THROW(ConvertCheatValue(c.input, c.kind), CheatArgumentError);
        }
    }
}

TEST(CheatConversion, ValuesOfTheTargetKindAndAnythingForObjectPassUnchanged) {
    int calls = 0;
    // The lambda captures the counter by reference, so a call made through the converted value
    // shows up here.
    CheatCallback callback([&] { ++calls; });
    CheatValue converted = ConvertCheatValue(callback, CheatValueKind::Object);
    // An ASSERT is needed because the lines below dereference the pointer, which is null when the
    // value holds another type.
    ASSERT_NE(converted.TryGet<CheatCallback>(), nullptr);
    EXPECT_EQ(*converted.TryGet<CheatCallback>(), callback);  // the same callback, not a copy of its function
    (*converted.TryGet<CheatCallback>())();
    EXPECT_EQ(calls, 1);

    // An empty value is accepted for Object, although the table shows it failing for Int32.
    EXPECT_TRUE(ConvertCheatValue(CheatValue(), CheatValueKind::Object).IsNone());
    // The text stays a text: asking for Object does not turn "12" into a number.
    EXPECT_EQ(ConvertCheatValue(CheatValue("12"), CheatValueKind::Object), CheatValue("12"));
    EXPECT_EQ(ConvertCheatValue(CheatValue(int64_t{9}), CheatValueKind::Int64), CheatValue(int64_t{9}));
}

TEST(CheatConversion, ErrorNamesTheValueAndTheKind) {
    try {
        // The result is ignored on purpose, since this call is expected to leave through the catch
        // block.
        ConvertCheatValue(CheatValue("abc"), CheatValueKind::Int32);
        // Reached only when nothing was thrown. FAIL records the failure and returns from the
        // test, so it does not end up in the catch block.
        FAIL() << "no error";
    } catch (const CheatArgumentError& error) {
        // what() returns a C string, so the contents must be compared; EXPECT_EQ would compare the
        // two pointers.
        EXPECT_STREQ(error.what(), "Cannot convert \"abc\" (String) to Int32: not in a correct format");
    }
}

}  // namespace
