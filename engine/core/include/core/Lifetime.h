#pragma once
// LifetimeToken and LifetimeWatch: how something that outlives a call knows
// whether its owner still lives. The owner keeps a token as a member; a
// handle, or a callback handed to someone who may call it late, keeps a
// watch. The watch reads expired once the token is destroyed or ended.
//
//     _lifetime.Guard([this] { OnDone(); })   // never runs after this is gone

#include <memory>
#include <utility>

namespace engine {

class LifetimeWatch {
  public:
    // Expired: watches nothing.
    LifetimeWatch() = default;

    bool Expired() const { return _alive.expired(); }
    void Reset() { _alive.reset(); }

  private:
    friend class LifetimeToken;
    explicit LifetimeWatch(std::weak_ptr<const char> alive) : _alive(std::move(alive)) {}
    std::weak_ptr<const char> _alive;
};

class LifetimeToken {
  public:
    LifetimeToken() : _alive(std::make_shared<const char>(0)) {}
    LifetimeToken(const LifetimeToken&) = delete;
    LifetimeToken& operator=(const LifetimeToken&) = delete;

    LifetimeWatch Watch() const { return LifetimeWatch(_alive); }
    // Expires every watch before the owner is freed (an owner shut down early).
    void End() { _alive.reset(); }
    bool Ended() const { return _alive == nullptr; }

    // f, made to do nothing once this token has expired.
    template <class F>
    auto Guard(F f) const {
        return [watch = Watch(), f = std::move(f)](auto&&... args) mutable {
            if (!watch.Expired()) {
                f(std::forward<decltype(args)>(args)...);
            }
        };
    }

  private:
    std::shared_ptr<const char> _alive;
};

}  // namespace engine
