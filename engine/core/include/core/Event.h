#pragma once
// Event<Args...>: a synchronous multicast callback list, and Connection, the
// scoped link a subscriber keeps. Dropping the connection ends the link, so a
// destroyed subscriber is never called.
//
// Dispatch nests and tolerates changes while it runs: a listener removed
// during a dispatch is not called afterwards; a listener added during a
// dispatch is first called by the next dispatch.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct SlotState {
    bool connected = true;
};
}  // namespace detail

class [[nodiscard]] Connection {
  public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SlotState> slot) : _slot(std::move(slot)) {}
    ~Connection() { Disconnect(); }
    Connection(Connection&& other) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _slot = std::move(other._slot);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Disconnect() {
        if (auto slot = _slot.lock()) {
            slot->connected = false;
        }
        _slot.reset();
    }
    bool Connected() const {
        auto slot = _slot.lock();
        return slot && slot->connected;
    }

  private:
    std::weak_ptr<detail::SlotState> _slot;
};

// A bag of connections for owners that subscribe to many things.
class Connections {
  public:
    void Add(Connection connection) { _connections.push_back(std::move(connection)); }
    Connections& operator+=(Connection connection) {
        Add(std::move(connection));
        return *this;
    }
    void Clear() { _connections.clear(); }
    size_t Size() const { return _connections.size(); }

  private:
    std::vector<Connection> _connections;
};

template <class... Args>
class Event;

// The connect-only face of an event: what an owner hands out, so that only
// the owner can dispatch. Valid while the event lives.
template <class... Args>
class EventSource {
  public:
    using Listener = std::function<void(Args...)>;

    explicit EventSource(Event<Args...>& event) : _event(&event) {}
    Connection Connect(Listener listener) const { return _event->Connect(std::move(listener)); }
    Connection ConnectOnce(Listener listener) const { return _event->ConnectOnce(std::move(listener)); }
    size_t ListenerCount() const { return _event->ListenerCount(); }

  private:
    Event<Args...>* _event;
};

template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection Connect(Listener listener) { return Add(std::move(listener), false); }
    // Called by the first dispatch after connecting, then disconnected.
    Connection ConnectOnce(Listener listener) { return Add(std::move(listener), true); }
    EventSource<Args...> Source() { return EventSource<Args...>(*this); }

    void Dispatch(Args... args) {
        const size_t count = _slots.size();
        ++_depth;
        for (size_t i = 0; i < count; ++i) {
            // A plain pointer is enough: slots leave the list only when no
            // dispatch runs (Compact, DisconnectAll), so a listener that
            // disconnects itself or clears the list leaves its slot alive.
            Slot* slot = _slots[i].get();
            if (!slot->connected) {
                continue;
            }
            if (slot->once) {
                slot->connected = false;
            }
            slot->listener(args...);
        }
        --_depth;
        if (_depth == 0) {
            Compact();
        }
    }

    void DisconnectAll() {
        for (auto& slot : _slots) {
            slot->connected = false;
        }
        if (_depth == 0) {
            _slots.clear();
        }
    }

    size_t ListenerCount() const {
        size_t n = 0;
        for (const auto& slot : _slots) {
            n += slot->connected ? 1 : 0;
        }
        return n;
    }

  private:
    struct Slot : detail::SlotState {
        Listener listener;
        bool once = false;
    };

    Connection Add(Listener listener, bool once) {
        if (_depth == 0 && _slots.size() >= 8 && _slots.size() == _slots.capacity()) {
            Compact();
        }
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        slot->once = once;
        _slots.push_back(slot);
        return Connection(
            std::weak_ptr<detail::SlotState>(std::static_pointer_cast<detail::SlotState>(slot)));
    }

    void Compact() {
        std::erase_if(_slots, [](const std::shared_ptr<Slot>& slot) { return !slot->connected; });
    }

    std::vector<std::shared_ptr<Slot>> _slots;
    int _depth = 0;
};

}  // namespace engine
