/*
 * Advances a timeline by the frame time, posing the node's tracks and firing the events passed on
 * the way. Update stores the new time and evaluates before it fires, except for the tail of a
 * loop, so callbacks normally see the new pose. Callbacks may stop, seek or swap the timeline,
 * which is why the code after them checks the state again.
 */
#include "scene3d/Timeline.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/Node.h"

namespace engine {

TimelinePlayer::TimelinePlayer(std::shared_ptr<const Timeline> timeline, bool playOnAwake, TimelineWrap wrap)
    : _timeline(std::move(timeline)), _playOnAwake(playOnAwake), _wrap(wrap) {}

// Rewinds and stops without evaluating, so the nodes keep their present pose.
void TimelinePlayer::SetTimeline(std::shared_ptr<const Timeline> timeline) {
    _timeline = std::move(timeline);
    _time = 0;
    _playing = false;
}

double TimelinePlayer::Duration() const {
    return _timeline ? _timeline->Duration() : 0.0;
}

// Poses the nodes at that time but fires no events, also when called from Stop.
void TimelinePlayer::SetTime(double seconds) {
    _time = std::clamp(seconds, 0.0, Duration());
    Evaluate();
}

void TimelinePlayer::Play() {
    if (_timeline) {
        _playing = true;
    }
}

void TimelinePlayer::Stop() {
    _playing = false;
    SetTime(0);
}

void TimelinePlayer::Evaluate() {
    if (_timeline) {
        ApplyTracks(GetNode(), _timeline->tracks, static_cast<float>(_time));
    }
}

void TimelinePlayer::Awake() {
    if (_playOnAwake) {
        Play();
    }
}

void TimelinePlayer::Update() {
    if (!_playing || !_timeline) {
        return;
    }
    const std::shared_ptr<const Timeline> timeline = _timeline;  // an event may swap it
    const double duration = timeline->Duration();
    const double from = _time;
    // Lets events at time 0 fire on the first step; later steps leave out their start, which the
    // previous step covered.
    const bool fromStart = from == 0.0;
    const double to = _time + GetEngine().GetTime().deltaTime;
    Node& owner = GetNode();
    auto fire = [&](double a, double b, bool includeA) {
        FireEvents(owner, timeline->events, static_cast<float>(a), static_cast<float>(b), includeA);
    };
    if (to < duration) {
        _time = to;
        Evaluate();
        fire(from, to, fromStart);
        return;
    }
    switch (_wrap) {
        case TimelineWrap::Hold:
            _time = duration;
            // Cleared before the events, so a callback that calls Play is not undone.
            _playing = false;
            Evaluate();
            fire(from, duration, fromStart);
            break;
        case TimelineWrap::None:
            _time = duration;
            Evaluate();
            fire(from, duration, fromStart);
            // A callback that swapped the timeline has set its own state, which must not be reset.
            if (_timeline == timeline) {
                _playing = false;
                SetTime(0);
            }
            break;
        case TimelineWrap::Loop: {
            // With a duration of 2, going from 1.8 by 0.5 wraps to 0.3.
            const double wrapped = duration > 0 ? std::fmod(to, duration) : 0.0;
            fire(from, duration, fromStart);
            // _time still equals from unless a callback moved it, so the new round begins only if
            // nobody stopped, sought or swapped.
            if (_timeline == timeline && _playing && _time == from) {
                _time = wrapped;
                Evaluate();
                fire(0, wrapped, true);
            }
            break;
        }
    }
}

}  // namespace engine
