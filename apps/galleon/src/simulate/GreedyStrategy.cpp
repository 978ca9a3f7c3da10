// The payback rule: the step that earns its price back in the fewest ticks,
// that is the most income per unit of price. Ties go to the earlier room.

#include "simulate/Strategy.h"

namespace galleon::simulate {

namespace {
class GreedyStrategy final : public Strategy {
  public:
    std::optional<size_t> Choose(const Market& market) override {
        std::optional<size_t> best;
        for (size_t i = 0; i < market.offers.size(); ++i) {
            const Offer& offer = market.offers[i];
            if (offer.incomeGain > 0 &&
                (!best || offer.PaybackSeconds() < market.offers[*best].PaybackSeconds())) {
                best = i;
            }
        }
        return best;
    }
};
}  // namespace

std::unique_ptr<Strategy> MakeGreedyStrategy(uint32_t /*seed*/) {
    return std::make_unique<GreedyStrategy>();
}

}  // namespace galleon::simulate
