#pragma once
// Making and stopping tweens: the generic forms every adapter builds on.
//
//   To(engine, target, getter, setter, end, seconds)  tween whatever getter reads
//   To(component, getter, setter, end, seconds)        the same, engine and target from the component
//   Value(engine, from, to, seconds, onValue)          a plain value handed to a callback
//   Call(engine, seconds, callback)                    a delayed call
//   Kill(engine, id) / KillTweensOf(engine, object)    stop (optionally completing) them
//
// An adapter for a new kind of target is a few lines:
//   Tween<float>& FadeTo(Group& g, float a, float s) {
//       return To(g, [&g] { return g.Alpha(); }, [&g](float v) { g.SetAlpha(v); }, a, s);
//   }
// The getter and setter may capture the target by reference: they are never
// called once the target is destroyed or being destroyed.

#include <type_traits>
#include <utility>

#include "core/Component.h"
#include "core/Engine.h"
#include "tween/Tween.h"
#include "tween/TweenManager.h"

namespace engine::tween {

inline TweenManager& Manager(Engine& engine) {
    return engine.Extension<TweenManager>();
}

template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get&>>>
Tween<T>& To(Engine& engine, Handle<Object> target, Get getter, Set setter, std::type_identity_t<T> to,
             float duration) {
    return Manager(engine).Add(std::make_unique<Tween<T>>(std::move(target), std::move(getter),
                                                          std::move(setter), to, to, duration));
}

template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get&>>>
Tween<T>& To(Component& target, Get getter, Set setter, std::type_identity_t<T> to, float duration) {
    return To(target.GetEngine(), Handle<Object>(&target), std::move(getter), std::move(setter),
              std::move(to), duration);
}

// No target: runs until it ends or is killed by id.
template <class T, class OnValue>
Tween<T>& Value(Engine& engine, T from, std::type_identity_t<T> to, float duration, OnValue onValue) {
    return Manager(engine).Add(
        std::make_unique<Tween<T>>(Handle<Object>(), nullptr, std::move(onValue), from, to, duration));
}

// The same, stopping quietly with a target.
template <class T, class OnValue>
Tween<T>& Value(Engine& engine, Handle<Object> target, T from, std::type_identity_t<T> to, float duration,
                OnValue onValue) {
    return Manager(engine).Add(
        std::make_unique<Tween<T>>(std::move(target), nullptr, std::move(onValue), from, to, duration));
}

// Runs callback after seconds of game time (or real time with the mode).
TweenBase& Call(Engine& engine, float seconds, std::function<void()> callback,
                TimeMode mode = TimeMode::Game);
TweenBase& Call(Engine& engine, Handle<Object> target, float seconds, std::function<void()> callback,
                TimeMode mode = TimeMode::Game);

inline int Kill(Engine& engine, const TweenId& id, bool complete = false) {
    return Manager(engine).Kill(id, complete);
}
inline int KillTweensOf(Engine& engine, const Object& target, bool complete = false) {
    return Manager(engine).KillTweensOf(&target, complete);
}

}  // namespace engine::tween
