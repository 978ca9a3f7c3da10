/*
 * Owns the tweens and advances them once per frame in the Tweens phase. Tweens wait in one of two
 * lists: the one being stepped, and a queue for those made by callbacks during the step, which is
 * merged in afterwards. Killing only marks a tween finished; the memory is released at the end of
 * a phase. Kills and queries cover both lists, and the wake hints learn when a tween next needs a
 * frame.
 */
#include "tween/TweenManager.h"

#include <algorithm>
#include <iterator>

#include "core/WakeHints.h"

namespace engine::tween {

TweenManager::TweenManager(Engine& engine) : _engine(engine), _hints(engine.Extension<WakeHints>()) {
    _phase = _engine.OnPhase(FramePhase::Tweens, [this] { Step(); });
}

TweenManager::~TweenManager() = default;

void TweenManager::Step() {
    const Time& time = _engine.GetTime();
    // A tween made before this phase counts from the previous frame, so that
    // it runs this frame's time; the first phase of this manager has only the
    // frame's delta to go back by.
    const TweenTimes previous =
        _steppedFrame == time.frameCount - 1
            ? _stepped
            : TweenTimes{time.time - time.deltaTime, time.unscaledTime - time.unscaledDeltaTime};
    // Must follow the computation of previous, which reads the old values; overwritten sooner, new
    // tweens would count from now and lose their first frame's time.
    _stepped = {time.time, time.unscaledTime};
    _steppedFrame = time.frameCount;
    _stepping = true;
    // By index: callbacks may kill tweens (flags only) or make new ones
    // (queued in _joining), never reshape this list.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenBase& tween = *_tweens[i];
        if (!tween._finished) {
            const bool counted = tween._counting;
            const bool begun = tween._begun;
            tween.Advance(_stepped, previous);
            // A hint is due only when the next deadline becomes known or changes: on the first
            // step, and when the delay ends and the tween begins. A tween without delay does both
            // in one step and hints once.
            if (!tween._finished && (!counted || tween._begun != begun)) {
                HintNextChange(tween);
            }
        }
    }
    _stepping = false;
    // From here references to finished tweens dangle. A queued tween killed during this phase is
    // still merged below, then skipped and dropped by the next phase.
    std::erase_if(_tweens, [](const std::unique_ptr<TweenBase>& tween) { return tween->_finished; });
    if (!_joining.empty()) {
        std::move(_joining.begin(), _joining.end(), std::back_inserter(_tweens));
        _joining.clear();
    }
}

void TweenManager::HintFirstStep() {
    _hints.After(_engine.GetTime().time);
}

void TweenManager::HintNextChange(const TweenBase& tween) {
    if (!_hints.Kept()) {
        return;
    }
    const bool game = tween._timeMode == TimeMode::Game;
    double deadline = (game ? tween._origin.game : tween._origin.real) + tween._delaySeconds;
    if (tween._begun) {
        deadline += tween._durationSeconds;
    }
    const Time& time = _engine.GetTime();
    if (!game) {
        if (time.timeScale <= 0) {
            return;  // game time stands still: no game time to name
        }
        // Converts the real time left into game time: 2 real seconds left at a time scale of 0.5
        // is a deadline 1 game second ahead.
        deadline = time.time + (deadline - time.unscaledTime) * time.timeScale;
    }
    _hints.Reaching(deadline);
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
    // Completion callbacks may make or kill tweens; walk a snapshot of handles.
    std::vector<Handle<TweenBase>> matched;
    for (auto* list : {&_tweens, &_joining}) {
        for (const auto& tween : *list) {
            if (!tween->_finished && match(*tween)) {
                matched.emplace_back(tween.get());
            }
        }
    }
    int killed = 0;
    for (auto& handle : matched) {
        // Checked again because an earlier kill's callback may have finished this one already;
        // such a tween is not counted.
        if (TweenBase* tween = handle.Get(); tween != nullptr && !tween->_finished) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    // An unset id equals the unset id of any untagged tween, so without this check it would stop
    // all of those.
    if (!id.IsSet()) {
        return 0;
    }
    return KillWhere([&id](const TweenBase& t) { return t._id == id; }, complete);
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
    if (target == nullptr) {
        return 0;
    }
    return KillWhere([target](const TweenBase& t) { return t._hasTarget && t._target.Get() == target; },
                     complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenBase&) { return true; }, complete);
}

bool TweenManager::IsTweening(const TweenId& id) const {
    if (!id.IsSet()) {
        return false;
    }
    for (auto* list : {&_tweens, &_joining}) {
        for (const auto& tween : *list) {
            if (!tween->_finished && tween->_id == id) {
                return true;
            }
        }
    }
    return false;
}

bool TweenManager::IsTweening(const Object* target) const {
    if (target == nullptr) {
        return false;
    }
    for (auto* list : {&_tweens, &_joining}) {
        for (const auto& tween : *list) {
            if (!tween->_finished && !tween->TargetGone() && tween->_target.Get() == target) {
                return true;
            }
        }
    }
    return false;
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (auto* list : {&_tweens, &_joining}) {
        n += static_cast<size_t>(std::count_if(
            list->begin(), list->end(), [](const std::unique_ptr<TweenBase>& t) { return !t->_finished; }));
    }
    return n;
}

}  // namespace engine::tween
