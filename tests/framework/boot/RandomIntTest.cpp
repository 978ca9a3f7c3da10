/*
 * Draws from RandomInt over several ranges and checks that both ends are inclusive, nothing falls
 * outside and no value between is missed.
 */
#include "framework/RandomInt.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct RangeCase {
    int from;
    int to;
};

class RandomIntTest : public ::testing::TestWithParam<RangeCase> {};

// The game's draws: a chest's 1 to 5, a money pile's 5 to 29, the voyage's
// scene 4 or 5, a one-value range.
INSTANTIATE_TEST_SUITE_P(GameRanges, RandomIntTest,
                         ::testing::Values(RangeCase{1, 5}, RangeCase{5, 29}, RangeCase{4, 5},
                                           RangeCase{9, 9}, RangeCase{-3, 0}));

TEST_P(RandomIntTest, BothEndsComeOut_NothingOutside) {
    const auto [from, to] = GetParam();
    engine::Random random(7);
    std::map<int, int> seen;
    // The widest range, 5 to 29, holds 25 values, so an even spread gives each about 160 of the
    // 4000 draws.
    for (int i = 0; i < 4000; ++i) {
        ++seen[Core::Utilities::RandomInt(random, from, to)];
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.begin()->first, from);
    EXPECT_EQ(seen.rbegin()->first, to);
    // Keys are distinct, so with both ends right a full count means no gaps.
    EXPECT_EQ(seen.size(), static_cast<size_t>(to - from + 1)) << "every value between comes out too";
}

}  // namespace
