#pragma once
// A way of playing: which of the offers to buy next. The bot asks again
// after each purchase and whenever its choice is no longer on offer (a
// morph, a step at the top level); until then it waits for the money.
// A new strategy is one file with its class and its Make function, named in
// the table of Strategies.cpp.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "simulate/Market.h"

namespace galleon::simulate {

class Strategy {
  public:
    virtual ~Strategy() = default;
    // An index into market.offers, or nothing to buy nothing for now.
    virtual std::optional<size_t> Choose(const Market& market) = 0;
};

std::unique_ptr<Strategy> MakeGreedyStrategy(uint32_t seed);
std::unique_ptr<Strategy> MakeCheapestStrategy(uint32_t seed);
std::unique_ptr<Strategy> MakeRandomStrategy(uint32_t seed);
std::unique_ptr<Strategy> MakeIdleStrategy(uint32_t seed);

// The strategy of that name, seeded; null for a name not in the table.
std::unique_ptr<Strategy> MakeStrategy(const std::string& name, uint32_t seed);
// The names MakeStrategy knows, in table order.
std::vector<std::string> StrategyNames();

}  // namespace galleon::simulate
