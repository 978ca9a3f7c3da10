#pragma once
// Tween: a value that moves from a start to an end over a duration along an
// ease, owned by the engine's TweenManager and stepped once a frame in the
// Tweens phase.
//
// A tween is configured by chaining right after it is made:
//   tween::To(transform, get, set, target, 0.35f).SetEase(Ease::OutBack).OnComplete(done);
// Keep a Handle<TweenBase> (not the reference) to look at it later; the handle
// reads empty once the tween has finished or was killed and the manager has
// dropped it (at the end of the next Tweens phase).
//
// Timing: a tween made before a frame's Tweens phase takes that frame's time.
// The delay runs first; when it is over the start value is read (for the
// getter form), a speed-based duration is worked out from the distance, and
// the start callback runs. Time left over from the delay moves the tween on in
// the same frame. The last step writes exactly the end value. A tween measures
// the engine's time against the time it began counting from, so long delays
// and durations end on the frame they name.
//
// A tween with a target stops once the target is destroyed or being
// destroyed: it writes nothing more and runs no update or completion.
// A tween that ends without completing (killed without completion, or its
// target gone) is cancelled and runs its cancel callback instead, so an owner
// that waits for the end hears of it either way. A tween dropped with the
// engine runs neither.

#include <functional>
#include <utility>

#include "core/Handle.h"
#include "tween/Ease.h"
#include "tween/TweenId.h"
#include "tween/TweenValue.h"

namespace engine::tween {

class TweenManager;

enum class TimeMode { Game, Real };  // Real ignores the engine's time scale

// The engine's game and real time at one frame.
struct TweenTimes {
    double game = 0;
    double real = 0;
};

class TweenBase : public Object {
  public:
    ~TweenBase() override = default;

    TweenBase& SetEase(Ease ease) {
        _ease = ease;
        return *this;
    }
    // Seconds to wait before starting; negative counts as none.
    TweenBase& SetDelay(float seconds) {
        _delay = seconds > 0.0f ? seconds : 0.0f;
        return *this;
    }
    TweenBase& SetId(TweenId id) {
        _id = std::move(id);
        return *this;
    }
    TweenBase& SetTimeMode(TimeMode mode) {
        _timeMode = mode;
        return *this;
    }
    // The duration given is read as a speed in units per second (degrees per
    // second for rotations); the duration is distance / speed, fixed when the
    // tween starts. A speed of zero or less finishes at once.
    TweenBase& SetSpeedBased(bool speedBased = true) {
        _speedBased = speedBased;
        return *this;
    }
    TweenBase& OnStart(std::function<void()> callback) {
        _onStart = std::move(callback);
        return *this;
    }
    // After every step, the value already written.
    TweenBase& OnUpdate(std::function<void()> callback) {
        _onUpdate = std::move(callback);
        return *this;
    }
    TweenBase& OnComplete(std::function<void()> callback) {
        _onComplete = std::move(callback);
        return *this;
    }
    // Once, if the tween ends without completing. The target may be gone:
    // the callback must not touch it but through a handle.
    TweenBase& OnCancel(std::function<void()> callback) {
        _onCancel = std::move(callback);
        return *this;
    }

    // Stops the tween. With complete, it first jumps to its end value (starting
    // if it has not) and runs its update and completion callbacks; without
    // (or with its target gone) it is cancelled.
    void Kill(bool complete = false);

    // Running or waiting out its delay.
    bool IsActive() const { return !_finished; }
    // Past its delay.
    bool HasStarted() const { return _begun; }
    // Seconds, once started (speed-based tweens know theirs only then).
    float Duration() const { return _duration; }
    float Delay() const { return _delay; }
    // Seconds run since the start, at most the duration.
    float Elapsed() const;
    Ease GetEase() const { return _ease; }
    TimeMode GetTimeMode() const { return _timeMode; }
    const TweenId& Id() const { return _id; }
    // The object the tween belongs to, or null.
    const Object* Target() const { return _target.Get(); }
    bool HasTarget() const { return _hasTarget; }

  protected:
    TweenBase(Handle<Object> target, float duration);

    virtual void CaptureStart() {}
    virtual float Distance() const { return 0.0f; }
    // eased: the eased progress; exactly 1 at the end.
    virtual void Apply(float eased) = 0;

  private:
    friend class TweenManager;

    // Moves the tween to the time now; a tween that has not counted yet
    // counts from previous.
    void Advance(const TweenTimes& now, const TweenTimes& previous);
    void Begin();
    void Finish();
    void Cancel();
    bool TargetGone() const { return _hasTarget && (!_target.IsValid() || _target->IsDestroying()); }

    Handle<Object> _target;
    TweenId _id;
    std::function<void()> _onStart;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
    std::function<void()> _onCancel;
    TweenTimes _origin;           // when it began counting, the delay included
    double _elapsed = 0;          // since the start, after the delay
    double _delaySeconds = 0;     // the delay and duration as decimal seconds,
    double _durationSeconds = 0;  // read when they are known
    float _duration;
    float _delay = 0;
    Ease _ease = DefaultEase;
    TimeMode _timeMode = TimeMode::Game;
    bool _hasTarget;
    bool _speedBased = false;
    bool _counting = false;
    bool _begun = false;
    bool _finished = false;
};

// A tween of a value of type T, written through a setter each step.
template <class T>
class Tween final : public TweenBase {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // Getter: read once, at the start. No getter: the start value is 'from'.
    Tween(Handle<Object> target, Getter getter, Setter setter, T from, T to, float duration)
        : TweenBase(std::move(target), duration),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _from(std::move(from)),
          _to(std::move(to)),
          _value(_from) {}

    // Fixes the start value instead of reading it with the getter.
    Tween& From(T from) {
        _from = std::move(from);
        _getter = nullptr;
        return *this;
    }
    // The same as the base setters, keeping the typed reference for chaining.
    Tween& SetEase(Ease ease) { return Typed(TweenBase::SetEase(ease)); }
    Tween& SetDelay(float seconds) { return Typed(TweenBase::SetDelay(seconds)); }
    Tween& SetId(TweenId id) { return Typed(TweenBase::SetId(std::move(id))); }
    Tween& SetTimeMode(TimeMode mode) { return Typed(TweenBase::SetTimeMode(mode)); }
    Tween& SetSpeedBased(bool speedBased = true) { return Typed(TweenBase::SetSpeedBased(speedBased)); }
    Tween& OnStart(std::function<void()> callback) { return Typed(TweenBase::OnStart(std::move(callback))); }
    Tween& OnUpdate(std::function<void()> callback) {
        return Typed(TweenBase::OnUpdate(std::move(callback)));
    }
    Tween& OnComplete(std::function<void()> callback) {
        return Typed(TweenBase::OnComplete(std::move(callback)));
    }
    Tween& OnCancel(std::function<void()> callback) {
        return Typed(TweenBase::OnCancel(std::move(callback)));
    }

    const T& StartValue() const { return _from; }
    const T& EndValue() const { return _to; }
    // The last value written.
    const T& Value() const { return _value; }

  private:
    Tween& Typed(TweenBase&) { return *this; }

    void CaptureStart() override {
        if (_getter) {
            _from = _getter();
        }
        _value = _from;
    }
    float Distance() const override { return TweenValue<T>::Distance(_from, _to); }
    void Apply(float eased) override {
        _value = eased == 1.0f ? _to : TweenValue<T>::Blend(_from, _to, eased);
        if (_setter) {
            _setter(_value);
        }
    }

    Getter _getter;
    Setter _setter;
    T _from;
    T _to;
    T _value;
};

// A callback after a number of seconds: a tween of nothing.
class DelayedCall final : public TweenBase {
  public:
    DelayedCall(Handle<Object> target, float seconds) : TweenBase(std::move(target), seconds) {}

  private:
    void Apply(float) override {}
};

}  // namespace engine::tween
