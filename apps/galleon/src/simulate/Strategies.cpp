/*
 * Finds a strategy's factory by its exact name in one fixed table. The lookup and the list of
 * names both walk that table, so an added entry appears in both.
 */
#include <array>

#include "simulate/Strategy.h"

namespace galleon::simulate {

namespace {
struct NamedStrategy {
    const char* name;
    std::unique_ptr<Strategy> (*make)(uint32_t seed);
};
// The array's size is deduced from its entries, so adding a line is enough.
constexpr std::array Table{
    NamedStrategy{"greedy", MakeGreedyStrategy},
    NamedStrategy{"cheapest", MakeCheapestStrategy},
    NamedStrategy{"random", MakeRandomStrategy},
    NamedStrategy{"idle", MakeIdleStrategy},
};
}  // namespace

std::unique_ptr<Strategy> MakeStrategy(const std::string& name, uint32_t seed) {
    for (const NamedStrategy& entry : Table) {
        if (name == entry.name) {
            return entry.make(seed);
        }
    }
    return nullptr;
}

std::vector<std::string> StrategyNames() {
    std::vector<std::string> names;
    for (const NamedStrategy& entry : Table) {
        names.emplace_back(entry.name);
    }
    return names;
}

}  // namespace galleon::simulate
