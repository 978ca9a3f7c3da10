// Buys nothing: the baseline the other strategies are compared with.

#include "simulate/Strategy.h"

namespace galleon::simulate {

namespace {
class IdleStrategy final : public Strategy {
  public:
    std::optional<size_t> Choose(const Market& /*market*/) override { return std::nullopt; }
};
}  // namespace

std::unique_ptr<Strategy> MakeIdleStrategy(uint32_t /*seed*/) {
    return std::make_unique<IdleStrategy>();
}

}  // namespace galleon::simulate
