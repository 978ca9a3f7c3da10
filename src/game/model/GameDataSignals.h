#pragma once
// The economy's signals. ChangeMoneySignal and GameResetSignal are bound by
// the core context for all contexts (the cheats dispatch them); the two
// income signals by the game context (the money counter's income routine
// dispatches them every 20 s, FormIncome first).

#include "inject/Signal.h"

namespace Game {

// An amount to add to the money; 0 clears it.
class ChangeMoneySignal : public engine::inject::Signal<float> {};
// Resets the progress to the defaults and saves it.
class GameResetSignal : public engine::inject::Signal<> {};
// Every active bought upgradable multiplies the income accumulator by its income.
class FormIncomeSignal : public engine::inject::Signal<> {};
// Pays the accumulator out and sets it back to the base income.
class GainIncomeSignal : public engine::inject::Signal<> {};

}  // namespace Game
