#pragma once
// Signal<Args...>: a typed signal with zero to four arguments, the way
// services, mediators and commands talk to each other. A game signal is a
// type of its own so that it can be bound and injected:
//
//     class ChangeMoneySignal : public engine::inject::Signal<float> {};
//
// Listening returns a Connection that the listener keeps as a member; when
// the listener goes, so does its link, so a destroyed mediator is never
// called. Dispatch is synchronous and nests; a listener removed during a
// dispatch is not called afterwards, one added during a dispatch is first
// called by the next one (engine::Event underneath).

#include <cstddef>
#include <functional>
#include <tuple>
#include <utility>

#include "core/Event.h"

namespace engine::inject {

template <class... Args>
class Signal {
    static_assert(sizeof...(Args) <= 4, "a signal carries at most four arguments");

  public:
    using Arguments = std::tuple<Args...>;
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    virtual ~Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] engine::Connection AddListener(Listener listener) {
        return _event.Connect(std::move(listener));
    }
    // Called by the next dispatch only.
    [[nodiscard]] engine::Connection AddOnce(Listener listener) {
        return _event.ConnectOnce(std::move(listener));
    }
    // Same as dropping the connection.
    static void RemoveListener(engine::Connection& connection) { connection.Disconnect(); }
    void RemoveAllListeners() { _event.DisconnectAll(); }

    void Dispatch(Args... args) { _event.Dispatch(std::forward<Args>(args)...); }
    size_t ListenerCount() const { return _event.ListenerCount(); }

  private:
    engine::Event<Args...> _event;
};

}  // namespace engine::inject
