#pragma once
// The cutscenes' particle effects, as settings for a ParticleSystem that
// waits for its cue (none plays on its own): emit along the node's forward,
// so a node turned up ({-90, 0, 0}) throws upwards.
//
//   Smoke     grey puffs that rise and fade (a gun's shot, a burning deck)
//   Flash     a short orange burst (a muzzle, a hit)
//   Fire      a steady orange flicker (a ship or a tower on fire)
//   Splash    white water thrown up and falling back
//   Dust      a brown-grey cloud (stone falling)
//   Sparkle   gold glints that drift up (money, treasure)
//   Bubbles   pale rings rising from a sinking hull

#include "scene3d/ParticleSystem.h"

namespace content::scenarios {

engine::ParticleSettings Smoke(float size = 1.6f);
engine::ParticleSettings Flash();
engine::ParticleSettings Fire();
engine::ParticleSettings Splash();
engine::ParticleSettings Dust();
engine::ParticleSettings Sparkle();
engine::ParticleSettings Bubbles();

}  // namespace content::scenarios
