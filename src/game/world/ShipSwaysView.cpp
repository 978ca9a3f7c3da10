/*
 * Rocks the node by swinging its local roll and height to one side and then the other. Update's
 * timer flips _backDirection and calls Sway, which records the start and end of the swing; the
 * rest of Update interpolates between them.
 */
#include "game/world/ShipSwaysView.h"

#include "core/Engine.h"
#include "core/Time.h"
#include "math/Rotation.h"
#include "scene3d/Transform.h"
#include "tween/Tweens.h"

namespace Game {

void ShipSwaysView::Start() {
    View::Start();
    for (const auto& handle : particles) {
        if (engine::ParticleSystem* system = handle.Get()) {
            system->Stop();
        }
    }
}

void ShipSwaysView::Update() {
    const double now = GetEngine().GetTime().time;
    if (engine::TimeReached(now, _timer)) {
        // The next swing begins after 0.7 of the current one: with a time of 2 that is every 1.4
        // s, so a swing is cut off before its end.
        _timer = now + static_cast<double>(time) * 0.7;
        // The particles play only when the swing turns from back to forward, so on every second
        // swing.
        if (_backDirection) {
            for (const auto& handle : particles) {
                if (engine::ParticleSystem* system = handle.Get()) {
                    system->Play();
                }
            }
            _backDirection = false;
        } else {
            _backDirection = true;
        }
        Sway();
    }
    if (!_swinging) {
        return;
    }
    engine::Transform& at = engine::Transform::Ensure(GetNode());
    // A time of 0 counts as finished, which avoids a division by zero and puts the node at its
    // target at once.
    const float progress = time > 0 ? static_cast<float>((now - _swingStart) / time) : 1.0f;
    const float eased = engine::tween::Evaluate(animType, progress);
    at.SetLocalRotation(progress >= 1 ? _toRotation : engine::Slerp(_fromRotation, _toRotation, eased));
    engine::Vec3 position = at.LocalPosition();
    position.y = progress >= 1 ? _toHeight : _fromHeight + (_toHeight - _fromHeight) * eased;
    at.SetLocalPosition(position);
    _swinging = progress < 1;
}

void ShipSwaysView::Sway() {
    engine::Transform& at = engine::Transform::Ensure(GetNode());
    // Whatever else moved the node gives way to the swing.
    engine::tween::KillTweensOf(GetEngine(), at);
    const float direction = _backDirection ? -1.0f : 1.0f;
    _swingStart = GetEngine().GetTime().time;
    // Starting from the present pose, not the last target, keeps the cut-off swing from jumping.
    _fromRotation = at.LocalRotation();
    _toRotation = engine::Euler(0, 0, direction * swayPower);
    _fromHeight = at.LocalPosition().y;
    _toHeight = direction * swayYPower;
    _swinging = true;
}

}  // namespace Game
