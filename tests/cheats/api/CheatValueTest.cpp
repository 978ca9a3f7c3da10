/*
 * Checks how CheatValue, built implicitly from plain C++ values, classifies and prints what it
 * holds. A table pairs stored values with the expected Text(), and a second test checks Kind(), so
 * a change to the constructors or to the number formatting shows up here.
 */
#include "cheats/api/CheatValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace cheats;

namespace {

// Its unnamed namespace is part of the expected text, where a dot stands in for the C++ scope
// operator.
struct Marker {};

TEST(CheatValue, TextFormIsTheDotNetStyleFormOfEachKind_NumbersInPlainNotation) {
    // 12345678.0f keeps seven significant digits, 1.234568e7, and so prints as 12345680.
    const std::vector<std::pair<CheatValue, std::string>> cases = {
        {true, "True"},
        {false, "False"},
        {1.5f, "1.5"},
        {0.1f, "0.1"},
        {1e20, "100000000000000000000"},
        {1e20f, "100000000000000000000"},
        {12345678.0f, "12345680"},
        {-2.5e-7, "-0.00000025"},
        {0.00001f, "0.00001"},
        {int8_t{-5}, "-5"},
        {uint8_t{200}, "200"},
        {'c', "c"},
        {1.25L, "1.25"},
        {1e20L, "100000000000000000000"},
        {-0.0L, "0"},
        {CheatValue(), ""},
        {"abc", "abc"},
        {CheatObject::Of(std::make_shared<Marker>()), "(anonymous namespace).Marker"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.Text(), text);
    }
}

TEST(CheatValue, KindFollowsTheStoredType) {
    EXPECT_EQ(CheatValue(5).Kind(), CheatValueKind::Int32);
    // long and long long both map to Int64, whatever width the platform gives long.
    EXPECT_EQ(CheatValue(5L).Kind(), CheatValueKind::Int64);
    EXPECT_EQ(CheatValue(5LL).Kind(), CheatValueKind::Int64);
    EXPECT_EQ(CheatValue(5u).Kind(), CheatValueKind::UInt32);
    EXPECT_EQ(CheatValue(static_cast<signed char>(5)).Kind(), CheatValueKind::SByte);
    EXPECT_EQ(CheatValue('5').Kind(), CheatValueKind::Char);
    EXPECT_EQ(CheatValue(5.0L).Kind(), CheatValueKind::Decimal);
    EXPECT_EQ(CheatValue("5").Kind(), CheatValueKind::String);  // a text, not a boolean
    EXPECT_EQ(CheatValue().Kind(), CheatValueKind::Object);
    EXPECT_EQ(CheatValue(CheatCallback()).Kind(), CheatValueKind::Object);
}

}  // namespace
