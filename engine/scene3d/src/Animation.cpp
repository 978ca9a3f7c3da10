#include "scene3d/Animation.h"

#include <cmath>

#include "core/Engine.h"
#include "core/Node.h"

namespace engine {

namespace {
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
        ApplyTracks(owner, _clip->tracks, _time);
    }
}

void ClipPlayback::Advance(Node& owner, float delta) {
    if (!_playing || !_clip || delta <= 0.0f) {
        return;
    }
    // Hold the clip: an event may start another one on this player.
    const ClipRef clip = _clip;
    const float length = clip->Length();
    const float from = _time;
    float to = _time + delta;
    if (length <= 0.0f) {
        _time = 0;
        _playing = clip->loop;
        Sample(owner);
        FireEvents(owner, clip->events, 0, 0, true);
        return;
    }
    if (to < length) {
        _time = to;
        Sample(owner);
        FireEvents(owner, clip->events, from, to, false);
        return;
    }
    if (!clip->loop) {
        _time = length;
        _playing = false;
        Sample(owner);
        FireEvents(owner, clip->events, from, length, true);
        return;
    }
    to = std::fmod(to, length);
    _time = to;
    Sample(owner);
    FireEvents(owner, clip->events, from, length, true);
    if (_clip == clip && _playing) {
        FireEvents(owner, clip->events, 0, to, false);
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
