// Always the cheapest step on offer; ties go to the earlier room.

#include "simulate/Strategy.h"

namespace galleon::simulate {

namespace {
class CheapestStrategy final : public Strategy {
  public:
    std::optional<size_t> Choose(const Market& market) override {
        std::optional<size_t> best;
        for (size_t i = 0; i < market.offers.size(); ++i) {
            if (!best || market.offers[i].price < market.offers[*best].price) {
                best = i;
            }
        }
        return best;
    }
};
}  // namespace

std::unique_ptr<Strategy> MakeCheapestStrategy(uint32_t /*seed*/) {
    return std::make_unique<CheapestStrategy>();
}

}  // namespace galleon::simulate
