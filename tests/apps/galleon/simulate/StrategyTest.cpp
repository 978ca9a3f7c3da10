/*
 * Tests the purchase strategies on made-up markets, apart from the game. MarketOf turns price and
 * gain pairs into offers, MakeStrategy builds a strategy from a name and a seed, and Choose
 * answers with an index into the offers or with nothing. Since answers are positions, the order of
 * the pairs in a test decides the expected numbers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/model/UpgradableScriptable.h"
#include "simulate/Strategy.h"

namespace galleon::simulate {
namespace {

// Offers with their own keys: price and gain per tick.
Market MarketOf(std::vector<std::pair<double, double>> offers) {
    Market market;
    // Far above every price used here, so being short of money cannot be what decides a choice.
    market.money = 1e9;
    for (auto [price, gain] : offers) {
        auto definition = std::make_shared<Game::UpgradableScriptable>();
        Offer offer;
        offer.key = definition->Key();
        offer.price = price;
        offer.incomeGain = gain;
        market.offers.push_back(offer);
    }
    return market;
}

TEST(StrategyTest, EachStrategyChoosesByItsRule) {
    // price, gain: paybacks 20*100/5=400 s, 20*300/30=200 s (best), 20*50/1=1000 s (cheapest), no gain.
    const Market market = MarketOf({{100, 5}, {300, 30}, {50, 1}, {10, 0}});
    struct Case {
        const char* name;
        std::optional<size_t> expected;
    };
    // greedy takes index 1 for its 200 s payback. cheapest takes index 3, price 10, although that
    // offer gains nothing, as it looks at price alone. idle buys nothing.
    for (const Case& c : {Case{"greedy", 1}, Case{"cheapest", 3}, Case{"idle", std::nullopt}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MakeStrategy(c.name, 7)->Choose(market), c.expected);
    }
    // A gain of zero has no finite payback, so greedy declines even the only offer.
    EXPECT_EQ(MakeStrategy("greedy", 0)->Choose(MarketOf({{10, 0}})), std::nullopt);  // nothing pays back
    EXPECT_EQ(MakeStrategy("cheapest", 0)->Choose(MarketOf({})), std::nullopt);
    EXPECT_EQ(MakeStrategy("no such", 0), nullptr);
}

TEST(StrategyTest, RandomIsSeeded_AndReachesEveryOffer) {
    const Market market = MarketOf({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    // Each call builds a new strategy, so the sequence starts over from its seed; sharing one
    // would make the two runs with seed 3 differ.
    auto choices = [&](uint32_t seed) {
        auto strategy = MakeStrategy("random", seed);
        std::vector<size_t> picked;
        for (int i = 0; i < 64; ++i) {
            picked.push_back(*strategy->Choose(market));
        }
        return picked;
    };
    const std::vector<size_t> first = choices(3);
    EXPECT_EQ(first, choices(3));
    EXPECT_NE(first, choices(4));
    // With four offers and even odds, 64 draws miss a given one with a chance of about 0.75^64, or
    // 1 in 100 million, and the fixed seed makes the outcome repeatable.
    for (size_t offer = 0; offer < market.offers.size(); ++offer) {
        EXPECT_NE(std::find(first.begin(), first.end(), offer), first.end()) << offer;
    }
}

}  // namespace
}  // namespace galleon::simulate
