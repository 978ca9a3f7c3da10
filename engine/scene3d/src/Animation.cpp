/*
 * Plays keyed clips on a node. Animation takes clips from its own list, Animator from its
 * controller, and both hand the chosen one to a ClipPlayback, which holds the clip, its time and
 * whether it runs. Play poses the node at once; Update then moves the time by the scaled game
 * delta, poses the tracks and runs the events passed.
 */
#include "scene3d/Animation.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/Node.h"

namespace engine {

namespace {
// Skips null entries; of clips sharing a name, the first wins.
ClipRef FindClip(const std::vector<ClipRef>& clips, std::string_view name) {
    for (const auto& clip : clips) {
        if (clip && clip->name == name) {
            return clip;
        }
    }
    return nullptr;
}
}  // namespace

void ClipPlayback::Start(ClipRef clip) {
    _clip = std::move(clip);
    _time = 0;
    _playing = _clip != nullptr;
}

void ClipPlayback::Sample(Node& owner) const {
    if (_clip) {
        ApplyTracks(owner, _clip->tracks, static_cast<float>(_time));
    }
}

void ClipPlayback::Advance(Node& owner, float delta) {
    // Time never runs backwards here: a zero or negative delta neither poses nor fires.
    if (!_playing || !_clip || delta <= 0.0f) {
        return;
    }
    // Hold the clip: an event may start another one on this player.
    const ClipRef clip = _clip;
    const double length = clip->Length();
    const double from = _time;
    // An event keyed at 0 has no earlier step to catch it, so the step leaving 0 includes its
    // start.
    const bool fromStart = from == 0.0;
    const double to = _time + delta;
    auto fire = [&](double a, double b, bool includeA) {
        FireEvents(owner, clip->events, static_cast<float>(a), static_cast<float>(b), includeA);
    };
    // Without a length there is nothing to wrap by. The pose and events at 0 run once, or on each
    // advance when looping.
    if (length <= 0.0) {
        _time = 0;
        _playing = clip->loop;
        Sample(owner);
        fire(0, 0, true);
        return;
    }
    if (to < length || !clip->loop) {
        // Time and playing are settled before events fire, so a clip started by an event is not
        // overwritten.
        _time = std::min(to, length);
        _playing = to < length;
        Sample(owner);
        fire(from, _time, fromStart);
        return;
    }
    // With length 2, a step of 0.5 from 1.75 reaches 2.25 and wraps to 0.25: events fire over
    // 1.75..2, then 0..0.25.
    const double wrapped = std::fmod(to, length);
    _time = wrapped;
    Sample(owner);
    fire(from, length, fromStart);
    // An event before the wrap may have switched or stopped the clip.
    if (_clip == clip && _playing) {
        fire(0, wrapped, true);
    }
}

Animation::Animation(std::vector<ClipRef> clips, bool playAutomatically)
    : _clips(std::move(clips)), _playAutomatically(playAutomatically) {}

void Animation::AddClip(ClipRef clip) {
    if (clip) {
        _clips.push_back(std::move(clip));
    }
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    return FindClip(_clips, name).get();
}

bool Animation::Play(std::string_view name) {
    ClipRef clip = FindClip(_clips, name);
    if (!clip) {
        return false;
    }
    _playback.Start(std::move(clip));
    _playback.Sample(GetNode());
    return true;
}

bool Animation::Play() {
    return !_clips.empty() && Play(_clips.front()->name);
}

bool Animation::IsPlaying(std::string_view name) const {
    return _playback.Playing() && _playback.Clip() != nullptr && _playback.Clip()->name == name;
}

void Animation::Start() {
    // A clip chosen before Start is kept.
    if (_playAutomatically && !_playback.Clip()) {
        Play();
    }
}

void Animation::Update() {
    _playback.Advance(GetNode(), GetEngine().GetTime().deltaTime * _speed);
}

const AnimationClip* AnimatorController::Find(std::string_view clipName) const {
    return FindClip(clips, clipName).get();
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : _controller(std::move(controller)) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // Drops the old controller's clip; the node keeps its pose.
    _playback.Start(nullptr);
}

bool Animator::Play(std::string_view clipName) {
    if (!_controller) {
        return false;
    }
    ClipRef clip = FindClip(_controller->clips, clipName);
    if (!clip) {
        return false;
    }
    _playback.Start(std::move(clip));
    _playback.Sample(GetNode());
    return true;
}

float Animator::NormalizedTime() const {
    const AnimationClip* clip = _playback.Clip();
    if (clip == nullptr || clip->Length() <= 0.0f) {
        return 0.0f;
    }
    return _playback.Time() / clip->Length();
}

void Animator::Start() {
    if (_controller && !_controller->clips.empty() && !_playback.Clip()) {
        Play(_controller->clips.front()->name);
    }
}

void Animator::Update() {
    _playback.Advance(GetNode(), GetEngine().GetTime().deltaTime * _speed);
}

}  // namespace engine
