#include "tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

namespace {
// Frame deltas are floats summed in double; a tween whose elapsed time is
// this close to its duration has arrived.
constexpr double ArrivalSlack = 1e-6;

float SaneDuration(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}
}  // namespace

TweenBase::TweenBase(Handle<Object> target, float duration)
    : _target(std::move(target)), _duration(duration), _hasTarget(_target.IsValid()) {}

float TweenBase::Elapsed() const {
    if (!_begun) {
        return 0.0f;
    }
    return static_cast<float>(std::min<double>(_elapsed, _duration));
}

void TweenBase::Begin() {
    _begun = true;
    CaptureStart();
    if (_speedBased) {
        const float speed = _duration;
        _duration = speed > 0.0f ? Distance() / speed : 0.0f;
    }
    _duration = SaneDuration(_duration);
    if (_onStart) {
        _onStart();
    }
}

void TweenBase::Finish() {
    _finished = true;
    if (_onComplete) {
        // The callback may drop the last handle or kill this tween; the manager
        // frees the tween only after the phase.
        _onComplete();
    }
}

void TweenBase::Cancel() {
    _finished = true;
    if (_onCancel) {
        _onCancel();
    }
}

void TweenBase::Advance(double delta) {
    if (TargetGone()) {
        Cancel();
        return;
    }
    _elapsed += delta;
    if (!_begun) {
        if (_elapsed + ArrivalSlack < _delay) {
            return;
        }
        _elapsed = std::max(0.0, _elapsed - _delay);
        Begin();
        if (_finished) {  // killed by its start callback
            return;
        }
        if (TargetGone()) {
            Cancel();
            return;
        }
    }
    const bool arrived = _elapsed + ArrivalSlack >= _duration;
    Apply(arrived ? 1.0f : Evaluate(_ease, static_cast<float>(_elapsed / _duration)));
    if (_onUpdate) {
        _onUpdate();
    }
    if (arrived && !_finished) {
        Finish();
    }
}

void TweenBase::Kill(bool complete) {
    if (_finished) {
        return;
    }
    if (!complete || TargetGone()) {
        Cancel();
        return;
    }
    if (!_begun) {
        Begin();
        if (_finished) {
            return;
        }
    }
    _elapsed = _duration;
    Apply(1.0f);
    if (_onUpdate) {
        _onUpdate();
    }
    if (!_finished) {
        Finish();
    }
}

}  // namespace engine::tween
