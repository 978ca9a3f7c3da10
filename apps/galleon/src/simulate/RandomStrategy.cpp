// Any step on offer, each as likely; the same seed makes the same choices.
// Its own generator, so the game's random source is left as a player leaves it.

#include <random>

#include "simulate/Strategy.h"

namespace galleon::simulate {

namespace {
class RandomStrategy final : public Strategy {
  public:
    explicit RandomStrategy(uint32_t seed) : _random(seed) {}

    std::optional<size_t> Choose(const Market& market) override {
        if (market.offers.empty()) {
            return std::nullopt;
        }
        std::uniform_int_distribution<size_t> pick(0, market.offers.size() - 1);
        return pick(_random);
    }

  private:
    std::mt19937 _random;
};
}  // namespace

std::unique_ptr<Strategy> MakeRandomStrategy(uint32_t seed) {
    return std::make_unique<RandomStrategy>(seed);
}

}  // namespace galleon::simulate
