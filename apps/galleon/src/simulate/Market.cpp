/*
 * Takes a snapshot of what the running game offers, in terms a strategy can weigh. ReadMarket goes
 * over the rooms twice: the first pass multiplies the factors of the bought rooms into the tick
 * income, and the second measures each room's next step against that finished figure. Rooms at
 * their top level yield no offer, so an index into offers is not a room's position.
 */
#include "simulate/Market.h"

#include <limits>

#include "core/EnumName.h"
#include "game/model/BalanceModel.h"
#include "game/model/GameDataModel.h"

namespace galleon::simulate {

double Offer::PaybackSeconds() const {
    // A price of 300 with a gain of 30 a tick takes 10 ticks, so 200 seconds.
    return incomeGain > 0 ? price / incomeGain * TickSeconds : std::numeric_limits<double>::infinity();
}

std::string Offer::Describe() const {
    return std::string(engine::EnumName(key->module)) + "/" + std::string(engine::EnumName(key->type)) + " " +
           std::to_string(level) + ">" + std::to_string(level + 1);
}

// The pointer leads into offers, so it holds only while this market lives and its vector is
// unchanged.
const Offer* Market::Find(const Game::UpgradableKey& key) const {
    for (const Offer& offer : offers) {
        if (offer.key == key) {
            return &offer;
        }
    }
    return nullptr;
}

std::optional<Market> ReadMarket(const Game::GameModels& models) {
    if (!models.data || !models.balance) {
        return std::nullopt;
    }
    Market market;
    market.money = models.data->Money();
    market.shipLevel = models.data->ShipLevel;
    // Ship levels count from 0 and modules from 1: level 0 reads module 1.
    const auto module = static_cast<Game::ModuleType>(market.shipLevel + 1);
    const auto rooms = models.balance->GetModelsByType(module);
    double factors = 1;
    for (const auto& room : rooms) {
        if (room->IsBought()) {
            factors *= room->currentIncome;
        }
    }
    market.incomePerTick = Game::GameDataModel::BaseIncome * factors;
    int position = 0;
    for (const auto& room : rooms) {
        const auto& definition = room->upgradableScriptable;
        if (room->currentLevel < definition->MaxLevel) {
            Offer offer;
            offer.key = definition->Key();
            offer.module = static_cast<int>(definition->upgradableClass.module);
            offer.type = static_cast<int>(definition->upgradableClass.type);
            offer.position = position;
            offer.title = definition->TypeTitle;
            offer.level = room->currentLevel;
            offer.price = room->CurrentPrice();
            // At level 0 the model already holds the level-1 factor.
            const double before = room->IsBought() ? room->currentIncome : 1.0;
            const double after =
                room->IsBought() ? room->currentIncome + definition->PassiveEarnFactor : room->currentIncome;
            // With a tick income of 100, an upgrade from factor 2 to 2.5 gains 100 * (2.5 / 2 - 1)
            // = 25.
            offer.incomeGain = before > 0 ? market.incomePerTick * (after / before - 1.0) : 0.0;
            market.offers.push_back(std::move(offer));
        }
        // Counts the rooms at their top level too, which keeps position in step with the
        // definition order.
        ++position;
    }
    return market;
}

}  // namespace galleon::simulate
