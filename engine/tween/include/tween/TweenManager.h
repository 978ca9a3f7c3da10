#pragma once
// TweenManager: the engine extension that owns every tween and steps them in
// the Tweens phase of each frame: engine.Extension<tween::TweenManager>().
// Tweens made while the phase runs (in a callback) join from the next frame.
// Finished and killed tweens are dropped at the end of the phase.

#include <cstddef>
#include <memory>
#include <vector>

#include "core/Engine.h"
#include "tween/Tween.h"

namespace engine {
class WakeHints;
}

namespace engine::tween {

class TweenManager final : public EngineExtension {
  public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    template <class T>
    T& Add(std::unique_ptr<T> tween) {
        T& ref = *tween;
        (_stepping ? _joining : _tweens).push_back(std::move(tween));
        HintFirstStep();
        return ref;
    }

    // Kill every active tween with this id / of this target; returns how many.
    int Kill(const TweenId& id, bool complete = false);
    int KillTweensOf(const Object* target, bool complete = false);
    int KillAll(bool complete = false);

    bool IsTweening(const TweenId& id) const;
    bool IsTweening(const Object* target) const;
    // Active tweens, including those waiting out a delay.
    size_t ActiveCount() const;

  private:
    // Moves every tween to the frame's game or real time (the Tweens phase).
    void Step();
    // A new tween knows its times only once stepped (its delay, its clock and
    // its length are set after it is added): the wake hints are told that the
    // next frame is due, and that frame tells the tween's own times.
    void HintFirstStep();
    // Tells the engine's wake hints when the tween next changes: its start
    // while it waits out a delay, else its end.
    void HintNextChange(const TweenBase& tween);
    template <class Match>
    int KillWhere(Match match, bool complete);

    Engine& _engine;
    WakeHints& _hints;
    std::vector<std::unique_ptr<TweenBase>> _tweens;
    std::vector<std::unique_ptr<TweenBase>> _joining;
    bool _stepping = false;
    // The times of the last Tweens phase, which new tweens count from.
    int64_t _steppedFrame = -1;
    TweenTimes _stepped;
    Connection _phase;
};

}  // namespace engine::tween
