#pragma once
// What the current ship form offers for sale, read from the running game's
// models: each room's next step (a purchase at level 0, else an upgrade),
// its price and what it adds to the income of one tick.
//
// The income of a tick is the base income times the income factor of every
// bought room of the form on show, so a step's gain is the tick income
// times (new factor / old factor - 1): the rule strategies weigh, never the
// money the bot sees paid (that is measured, see Simulation).

#include <optional>
#include <string>
#include <vector>

#include "game/model/GameState.h"
#include "game/model/UpgradableClass.h"

namespace galleon::simulate {

inline constexpr double TickSeconds = 20.0;

struct Offer {
    Game::UpgradableKey key;
    int module = 0;    // 1..3
    int type = 0;      // 1..7
    int position = 0;  // among the module's rooms, in definition order (the panel's item order)
    std::string title;
    int level = 0;  // before the step
    double price = 0;
    double incomeGain = 0;  // added to one tick's income

    // Seconds of income that pay the step back; infinite when it adds nothing.
    double PaybackSeconds() const;
    // "FirstShip/Kitchen 3>4"
    std::string Describe() const;
};

struct Market {
    double money = 0;
    double incomePerTick = 0;  // expected at the next tick
    int shipLevel = 0;
    std::vector<Offer> offers;  // the current form's rooms below their top level

    const Offer* Find(const Game::UpgradableKey& key) const;
};

// The market of the game on show; nothing while no game scene is loaded.
std::optional<Market> ReadMarket(const Game::GameModels& models);

}  // namespace galleon::simulate
