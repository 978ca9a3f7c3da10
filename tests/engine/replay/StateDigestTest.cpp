/*
 * Checks how JSON game state is flattened into paths with values, how the changes between two such
 * states are computed and applied, and how differences are put into words. The last test takes a
 * state from a running engine, where the scene and the random source are added to what the game's
 * own digest returns.
 */
#include "replay/StateDigest.h"

#include <gtest/gtest.h>

#include "core/Random.h"
#include "support/TestEngine.h"

using namespace engine::replay;

namespace {

TEST(StateDigestTest, Changes_TurnOneStateIntoTheOther_AndNothingIntoItself) {
    // Shortening [1,2,3] to [1,3] works by index: path 1 becomes 3 and path 2 goes away. In the
    // last case a plain join would give both the key "a/b" and the nested a, b the same path, and
    // one value would overwrite the other.
    const struct {
        const char* from;
        const char* to;
    } cases[] = {
        {R"({"money":10.0})", R"({"money":12.5})"},
        {R"({})", R"({"money":1,"levels":[{"level":1},{"level":2}]})"},
        {R"({"levels":[1,2,3]})", R"({"levels":[1,3]})"},
        {R"({"windows":{"UI":"A","Popup":"B"}})", R"({"windows":{"UI":"A","Popup":null}})"},
        {R"({"windows":{"Popup":null}})", R"({"windows":{}})"},
        {R"({"a/b":1,"a":{"b":2}})", R"({"a/b":2,"a":{"b":1}})"},
    };
    for (const auto& c : cases) {
        const FlatState from = Flatten(nlohmann::json::parse(c.from));
        const FlatState to = Flatten(nlohmann::json::parse(c.to));
        FlatState state = from;
        ASSERT_TRUE(ApplyChanges(state, Changes(from, to))) << c.from;
        EXPECT_EQ(state, to) << c.from << " -> " << c.to << " by " << Changes(from, to).dump();
        EXPECT_TRUE(Changes(to, to).empty()) << c.to;
    }
    FlatState state;
    // "set" must be an object of paths and values, and "gone" a list of paths. With the shapes
    // swapped, applying reports failure.
    EXPECT_FALSE(ApplyChanges(state, {{"set", {1, 2}}}));
    EXPECT_FALSE(ApplyChanges(state, {{"gone", {{"a", 1}}}}));
}

TEST(StateDigestTest, Compare_NamesEachPathThatDiffers) {
    const FlatState recorded = Flatten(nlohmann::json::parse(
        R"({"money":120,"levels":[{"level":1},{"level":2}],"windows":{"Popup":null},"shipLevel":0})"));
    const FlatState replayed = Flatten(nlohmann::json::parse(
        R"({"money":140,"levels":[{"level":1},{"level":3}],"windows":{"Popup":"UpgradeUIView"}})"));
    std::vector<std::string> texts;
    for (const Difference& difference : Compare(recorded, replayed)) {
        texts.push_back(Describe(difference));
    }
    // Differences come sorted by path, and equal values such as levels/0/level are left out. A
    // path that is absent reads "nothing", which keeps it apart from one that holds null.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "levels/1/level: recorded 2, replayed 3",
                         "money: recorded 120, replayed 140",
                         "shipLevel: recorded 0, replayed nothing",
                         "windows/Popup: recorded null, replayed \"UpgradeUIView\"",
                     }));
    EXPECT_TRUE(Compare(recorded, recorded).empty());
}

TEST(StateDigestTest, TakeState_AddsTheSceneAndWhereTheRandomSourceStands) {
    testing_support::TestEngine engine({}, 5);
    // Ignores the engine and returns a constant, so a change between two states can come only from
    // what TakeState adds.
    const Digest digest = [](engine::Engine&) { return nlohmann::json{{"money", 3}}; };
    const FlatState before = TakeState(*engine, digest);
    EXPECT_EQ(before.at("/money"), 3);
    EXPECT_EQ(before.at("/scene"), engine->Scenes().ActiveSceneIndex());
    engine->GetRandom().NextBits();
    const FlatState after = TakeState(*engine, digest);
    EXPECT_NE(after.at("/random"), before.at("/random"));
    // The engine was built with seed 5, so seeding again undoes the draw above and the whole state
    // matches. This holds only while building the engine draws no random numbers.
    engine->GetRandom().Seed(5);
    EXPECT_EQ(TakeState(*engine, digest), before);
}

}  // namespace
