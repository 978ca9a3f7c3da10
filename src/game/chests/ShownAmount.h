#pragma once
// ShownAmount: an amount of money rounded to what its money text shows
// (ToIdleFormat with two decimals of its thousand-group: whole units below
// 1000, tens in the thousands, ten-thousands in the millions...), so that
// paying the rounded amount pays exactly what the player read. Zero,
// negative and not-a-number amounts are returned as they are.

namespace Game {

float ShownAmount(float amount);

}  // namespace Game
