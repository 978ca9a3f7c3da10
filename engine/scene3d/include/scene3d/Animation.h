#pragma once
// Simple animation: clips of keyed tracks, played on a node.
//
//   AnimationClip       a named clip: tracks, event keys, length, looping
//   Animation           plays clips it holds by name (the first one on start
//                       when playAutomatically)
//   AnimatorController  a named set of clips shared by many animators
//   Animator            plays the clips of its controller by name (the first
//                       one on start)
// Both players advance in game time during Update. A clip that does not loop
// ends on its last pose and stops; a looping one wraps. Event keys run when
// playback passes them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Component.h"
#include "scene3d/Keyframes.h"

namespace engine {

struct AnimationClip {
    std::string name;
    float length = 0;  // 0: the last key's time
    bool loop = false;
    std::vector<TransformTrack> tracks;
    std::vector<EventKey> events;

    float Length() const { return length > 0 ? length : LastKeyTime(tracks, events); }
};

using ClipRef = std::shared_ptr<const AnimationClip>;

// Where a clip is in its playback; shared by both players.
class ClipPlayback {
  public:
    void Start(ClipRef clip);
    void Stop() { _playing = false; }
    // Advances by delta seconds, posing the owner and running events.
    void Advance(Node& owner, float delta);
    void Sample(Node& owner) const;

    const AnimationClip* Clip() const { return _clip.get(); }
    bool Playing() const { return _playing; }
    float Time() const { return static_cast<float>(_time); }
    void SetTime(float time) { _time = time; }

  private:
    ClipRef _clip;
    double _time = 0;  // summed in double so frame steps land on key times
    bool _playing = false;
};

class Animation final : public Component {
  public:
    explicit Animation(std::vector<ClipRef> clips = {}, bool playAutomatically = true);

    void AddClip(ClipRef clip);
    const std::vector<ClipRef>& Clips() const { return _clips; }
    const AnimationClip* GetClip(std::string_view name) const;

    // Plays from the start; false (and nothing changes) for an unknown name.
    bool Play(std::string_view name);
    // The first clip.
    bool Play();
    void Stop() { _playback.Stop(); }
    bool IsPlaying() const { return _playback.Playing(); }
    bool IsPlaying(std::string_view name) const;
    const AnimationClip* CurrentClip() const { return _playback.Clip(); }
    float Time() const { return _playback.Time(); }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

  protected:
    void Start() override;
    void Update() override;

  private:
    std::vector<ClipRef> _clips;
    ClipPlayback _playback;
    float _speed = 1;
    bool _playAutomatically;
};

struct AnimatorController {
    std::string name;
    std::vector<ClipRef> clips;
    const AnimationClip* Find(std::string_view clipName) const;
};

class Animator final : public Component {
  public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);

    const AnimatorController* Controller() const { return _controller.get(); }
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Plays the controller's clip of that name from the start; false (and
    // nothing changes) for an unknown name.
    bool Play(std::string_view clipName);
    void Stop() { _playback.Stop(); }
    bool IsPlaying() const { return _playback.Playing(); }
    const AnimationClip* CurrentClip() const { return _playback.Clip(); }
    // Time over the clip's length: 0 at the start, 1 at the end of one play.
    float NormalizedTime() const;
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

  protected:
    void Start() override;
    void Update() override;

  private:
    std::shared_ptr<const AnimatorController> _controller;
    ClipPlayback _playback;
    float _speed = 1;
};

}  // namespace engine
