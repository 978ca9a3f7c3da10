/*
 * Emits particles from the node and moves them on the CPU. Update passes the frame time to
 * Simulate, which ages, moves and removes particles first and then emits the new ones that are
 * due. Stopping ends the emission only, and particles already out live on unless they are cleared.
 */
#include "scene3d/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "core/Engine.h"
#include "core/Node.h"
#include "math/Rotation.h"
#include "scene3d/Transform.h"

namespace engine {

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : Drawable(Kind::Particles), _settings(settings), _random(settings.seed) {}

void ParticleSystem::Awake() {
    if (_settings.playOnAwake) {
        Play();
    }
}

void ParticleSystem::Update() {
    Simulate(GetEngine().GetTime().deltaTime);
}

// Does nothing while playing, so the burst is not repeated; a looping system also gives it only
// once per Play.
void ParticleSystem::Play() {
    if (_playing) {
        return;
    }
    _playing = true;
    _time = 0;
    _emitDebt = 0;
    Emit(_settings.burst);
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) {
        Clear();
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(_particles.size()) >= _settings.maxParticles) {
        return;
    }
    const Transform* t = Transform::Of(GetNode());
    // A direction within the cone around forward: pick the angle off the axis
    // uniformly over the cap's area, and the turn around it uniformly.
    const float maxAngle = glm::radians(std::clamp(_settings.coneAngle, 0.0f, 180.0f));
    // Equal steps in the cosine cover equal areas of a sphere. A cone angle of 60 degrees draws
    // the cosine between 0.5 and 1.
    const float cosOff = 1.0f - _random.Value() * (1.0f - std::cos(maxAngle));
    const float sinOff = std::sqrt(std::max(0.0f, 1.0f - cosOff * cosOff));
    const float around = _random.Range(0.0f, glm::two_pi<float>());
    const Vec3 local{sinOff * std::cos(around), sinOff * std::sin(around), cosOff};
    Particle p;
    p.position = t != nullptr ? t->Position() : Vec3(0);
    // Position and velocity are fixed in world space at birth, so moving the node later does not
    // drag its particles along.
    p.velocity = (t != nullptr ? t->Rotation() : QuatIdentity) * local * _settings.startSpeed;
    p.color = _settings.startColor;
    p.size = _settings.startSize;
    p.lifetime = std::max(0.0f, _settings.startLifetime);
    _particles.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) {
        return;
    }
    for (Particle& p : _particles) {
        p.age += seconds;
        p.velocity.y -= _settings.gravity * seconds;
        p.position += p.velocity * seconds;
        if (_settings.fadeOut && p.lifetime > 0.0f) {
            p.color.a = _settings.startColor.a * std::max(0.0f, 1.0f - p.age / p.lifetime);
        }
    }
    // A particle with lifetime 0 goes at the first step after its birth.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing) {
        return;
    }
    float emitting = seconds;
    if (!_settings.looping && _time + seconds >= _settings.duration) {
        // The last step emits only for the time left: at 0.9 of a duration of 1, a step of 0.2
        // counts as 0.1.
        emitting = std::max(0.0f, _settings.duration - _time);
        _playing = false;
    }
    _time = _settings.looping && _settings.duration > 0 ? std::fmod(_time + seconds, _settings.duration)
                                                        : std::min(_time + seconds, _settings.duration);
    // Fractions carry over between steps, or low rates would never emit. At 10 per second and
    // steps of 0.016 the debt grows by 0.16, so the seventh step emits one and keeps 0.12.
    _emitDebt += emitting * std::max(0.0f, _settings.emissionRate);
    const int due = static_cast<int>(_emitDebt);
    _emitDebt -= static_cast<float>(due);
    Emit(due);
}

}  // namespace engine
