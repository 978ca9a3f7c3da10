/*
 * Describes each particle effect as a settings value built on a shared silent base, overriding
 * only what gives it its look. Smoke, Flash, Splash, Dust and Sparkle keep the base's rate of 0
 * and appear only through Cut::Burst, while Fire and Bubbles set a rate and loop, to be started
 * and stopped by Cut::Emit and Cut::StopEmitting.
 */
#include "scenarios/Effects.h"

namespace content::scenarios {

namespace {
// Waits for its cue; emits only when told.
engine::ParticleSettings Cued() {
    // With no rate and no play on awake, an effect stays empty until an event calls it. Bursts
    // that overlap on one node share the limit of 160.
    engine::ParticleSettings settings;
    settings.playOnAwake = false;
    settings.looping = false;
    settings.emissionRate = 0;
    settings.fadeOut = true;
    settings.maxParticles = 160;
    return settings;
}
}  // namespace

// Negative gravity makes the puffs rise, here and in the other effects that drift up.
engine::ParticleSettings Smoke(float size) {
    engine::ParticleSettings settings = Cued();
    settings.startLifetime = 2.2f;
    settings.startSpeed = 2.2f;
    settings.startSize = size;
    settings.startColor = {0.86f, 0.86f, 0.84f, 0.85f};
    settings.gravity = -0.6f;
    settings.coneAngle = 35;
    settings.seed = 11;
    return settings;
}

// At speed 5 for 0.35 seconds, a spark gets less than 2 units from the muzzle.
engine::ParticleSettings Flash() {
    engine::ParticleSettings settings = Cued();
    settings.startLifetime = 0.35f;
    settings.startSpeed = 5;
    settings.startSize = 1.3f;
    settings.startColor = {1.0f, 0.72f, 0.25f, 1};
    settings.coneAngle = 30;
    settings.seed = 12;
    return settings;
}

// At 40 a second living 1 second, about 40 are alive at once, well within the limit.
engine::ParticleSettings Fire() {
    engine::ParticleSettings settings = Cued();
    settings.looping = true;
    settings.duration = 30;
    settings.emissionRate = 40;
    settings.startLifetime = 1.0f;
    settings.startSpeed = 3.0f;
    settings.startSize = 1.8f;
    settings.startColor = {1.0f, 0.48f, 0.14f, 0.95f};
    settings.gravity = -1.5f;
    settings.coneAngle = 20;
    settings.seed = 13;
    return settings;
}

// The one effect with positive gravity: thrown straight up at 7 against 12, a drop peaks after
// about 0.6 seconds and is nearly back down when its 1.1 seconds end.
engine::ParticleSettings Splash() {
    engine::ParticleSettings settings = Cued();
    settings.startLifetime = 1.1f;
    settings.startSpeed = 7;
    settings.startSize = 0.7f;
    settings.startColor = {0.92f, 0.97f, 1.0f, 0.95f};
    settings.gravity = 12;
    settings.coneAngle = 22;
    settings.seed = 14;
    return settings;
}

// The wide cone spreads the cloud sideways instead of sending up a column.
engine::ParticleSettings Dust() {
    engine::ParticleSettings settings = Cued();
    settings.startLifetime = 2.6f;
    settings.startSpeed = 3;
    settings.startSize = 2.4f;
    settings.startColor = {0.72f, 0.66f, 0.56f, 0.8f};
    settings.gravity = -0.3f;
    settings.coneAngle = 80;
    settings.seed = 15;
    return settings;
}

engine::ParticleSettings Sparkle() {
    engine::ParticleSettings settings = Cued();
    settings.startLifetime = 1.6f;
    settings.startSpeed = 2.4f;
    settings.startSize = 0.45f;
    settings.startColor = {1.0f, 0.86f, 0.3f, 1};
    settings.gravity = -0.4f;
    settings.coneAngle = 50;
    settings.seed = 16;
    return settings;
}

// No gravity is set, so the start speed alone carries them; about 25 are alive at once.
engine::ParticleSettings Bubbles() {
    engine::ParticleSettings settings = Cued();
    settings.looping = true;
    settings.duration = 30;
    settings.emissionRate = 18;
    settings.startLifetime = 1.4f;
    settings.startSpeed = 1.6f;
    settings.startSize = 0.6f;
    settings.startColor = {0.85f, 0.95f, 1.0f, 0.8f};
    settings.coneAngle = 60;
    settings.seed = 17;
    return settings;
}

}  // namespace content::scenarios
