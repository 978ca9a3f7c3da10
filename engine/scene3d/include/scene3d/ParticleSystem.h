#pragma once
// ParticleSystem: a simple emitter. While playing it emits particles at its
// node's position at a steady rate (plus an optional burst at each start),
// moves them in world space with their speed and gravity, fades them when
// asked and lets them die after their lifetime. Drawing is the backend's: it
// reads Particles(). Simulated in game time during Update, with a random
// source of its own (seeded by the settings) so it never disturbs the game's.

#include <cstdint>
#include <vector>

#include "core/Random.h"
#include "math/Types.h"
#include "scene3d/Drawable.h"

namespace engine {

struct ParticleSettings {
    float duration = 5;  // seconds of emission per play
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White();
    bool fadeOut = false;     // alpha falls to 0 over each particle's life
    float emissionRate = 10;  // particles per second
    int burst = 0;            // particles at once when playing starts
    int maxParticles = 1000;
    float gravity = 0;     // downward acceleration, units per second squared
    float coneAngle = 25;  // degrees around the node's forward; 180 emits all round
    uint32_t seed = 1;
};

struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    Color color;
    float size = 1;
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem final : public Drawable {
  public:
    explicit ParticleSystem(ParticleSettings settings = {});

    const ParticleSettings& Settings() const { return _settings; }
    ParticleSettings& MutableSettings() { return _settings; }

    // Starts emitting from the beginning of its duration (if not playing).
    void Play();
    // Stops emitting; the live particles run out unless clear is asked.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    // Emits count particles now, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return _playing; }
    // Playing, or with particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }
    size_t ParticleCount() const { return _particles.size(); }
    // Seconds into the current play's duration.
    float Time() const { return _time; }

    // Advances by seconds (Update does it with the frame's game delta).
    void Simulate(float seconds);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void EmitOne();

    ParticleSettings _settings;
    Random _random;
    std::vector<Particle> _particles;
    float _time = 0;
    float _emitDebt = 0;  // fraction of a particle owed to the rate
    bool _playing = false;
};

}  // namespace engine
