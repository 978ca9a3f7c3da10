/*
 * A delayed call is a tween whose duration is the wait and whose completion handler is the
 * callback, so killing it without completing never runs the callback.
 */
#include "tween/Tweens.h"

namespace engine::tween {

TweenBase& Call(Engine& engine, Handle<Object> target, float seconds, std::function<void()> callback,
                TimeMode mode) {
    return Manager(engine)
        .Add(std::make_unique<DelayedCall>(std::move(target), seconds))
        .SetTimeMode(mode)
        .OnComplete(std::move(callback));
}

TweenBase& Call(Engine& engine, float seconds, std::function<void()> callback, TimeMode mode) {
    return Call(engine, Handle<Object>(), seconds, std::move(callback), mode);
}

}  // namespace engine::tween
