#include "tween/Tween.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/Time.h"

namespace engine::tween {

namespace {
// Delays and durations come as floats, mostly written as decimals: a span is
// read as the shortest decimal that names its float, so 0.1f lasts six frames
// at 60 a second rather than seven, and 86400.0f ends on the frame it names.
double Seconds(float span) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, span);
    double seconds = span;
    std::from_chars(text, written.ptr, seconds);
    return seconds;
}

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
    _durationSeconds = Seconds(_duration);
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

void TweenBase::Advance(const TweenTimes& now, const TweenTimes& previous) {
    if (TargetGone()) {
        Cancel();
        return;
    }
    if (!_counting) {
        _counting = true;
        _origin = previous;
        _delaySeconds = Seconds(_delay);
    }
    const bool game = _timeMode == TimeMode::Game;
    const double clock = game ? now.game : now.real;
    const double start = (game ? _origin.game : _origin.real) + _delaySeconds;
    if (!_begun) {
        if (!TimeReached(clock, start)) {
            return;
        }
        Begin();
        if (_finished) {  // killed by its start callback
            return;
        }
        if (TargetGone()) {
            Cancel();
            return;
        }
    }
    _elapsed = std::max(0.0, clock - start);
    const bool arrived = TimeReached(clock, start + _durationSeconds);
    Apply(arrived ? 1.0f : Evaluate(_ease, static_cast<float>(_elapsed / _durationSeconds)));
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
