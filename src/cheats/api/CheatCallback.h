#pragma once
// CheatCallback: a callback without arguments that compares by identity, so
// a Listener cheat can remove exactly the callback it was given before.
// Copies share the identity of the original.

#include <functional>
#include <memory>
#include <utility>

namespace cheats {

class CheatCallback {
  public:
    CheatCallback() = default;
    explicit CheatCallback(std::function<void()> function)
        : _function(function ? std::make_shared<const std::function<void()>>(std::move(function)) : nullptr) {
    }

    // An empty callback does nothing.
    void operator()() const {
        if (_function) {
            (*_function)();
        }
    }
    explicit operator bool() const { return _function != nullptr; }

    friend bool operator==(const CheatCallback& a, const CheatCallback& b) {
        return a._function == b._function;
    }

  private:
    std::shared_ptr<const std::function<void()>> _function;
};

}  // namespace cheats
