#pragma once
// Timeline: an authored sequence of keyed tracks (position, rotation, scale,
// activation of nodes below the player) and event keys, and TimelinePlayer,
// the component that plays one in game time.
//
// The player's time runs from 0 to the duration. Playing advances it each
// Update, poses the tracks and runs the event keys passed on the way. At the
// end the wrap mode decides: Hold keeps the last pose and stops, Loop starts
// again from 0, None stops and goes back to 0. Setting the time or rewinding
// jumps without running events; Evaluate poses the tracks at the current
// time without moving it.

#include <memory>
#include <vector>

#include "core/Component.h"
#include "scene3d/Keyframes.h"

namespace engine {

struct Timeline {
    float duration = 0;  // 0: the last key's time
    std::vector<TransformTrack> tracks;
    std::vector<EventKey> events;

    float Duration() const { return duration > 0 ? duration : LastKeyTime(tracks, events); }
};

enum class TimelineWrap { Hold, Loop, None };

class TimelinePlayer final : public Component {
  public:
    explicit TimelinePlayer(std::shared_ptr<const Timeline> timeline = nullptr, bool playOnAwake = true,
                            TimelineWrap wrap = TimelineWrap::Hold);

    const Timeline* GetTimeline() const { return _timeline.get(); }
    void SetTimeline(std::shared_ptr<const Timeline> timeline);
    TimelineWrap Wrap() const { return _wrap; }
    void SetWrap(TimelineWrap wrap) { _wrap = wrap; }

    // Seconds; 0 without a timeline.
    double Duration() const;
    double Time() const { return _time; }
    // Clamped to 0..duration; poses the tracks there.
    void SetTime(double seconds);

    // From the current time (after a pause, from where it was paused).
    void Play();
    void Pause() { _playing = false; }
    // Back to 0 and posed there; playing goes on if it was playing.
    void Rewind() { SetTime(0); }
    // Stops and goes back to 0.
    void Stop();
    void Evaluate();
    bool IsPlaying() const { return _playing; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    std::shared_ptr<const Timeline> _timeline;
    double _time = 0;
    bool _playing = false;
    bool _playOnAwake;
    TimelineWrap _wrap;
};

}  // namespace engine
