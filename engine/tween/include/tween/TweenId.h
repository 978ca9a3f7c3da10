#pragma once
// TweenId: the tag a tween can carry so that all tweens of one owner can be
// stopped together. It is a number, a text, or an object's address used only
// as a key (never followed).

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

namespace engine::tween {

class TweenId {
  public:
    TweenId() = default;  // no tag
    template <std::integral I>
    TweenId(I number) : _value(static_cast<int64_t>(number)) {}  // NOLINT(google-explicit-constructor)
    TweenId(const void* key)
        : _value(reinterpret_cast<uintptr_t>(key)) {}         // NOLINT(google-explicit-constructor)
    TweenId(const char* text) : _value(std::string(text)) {}  // NOLINT(google-explicit-constructor)
    TweenId(std::string text) : _value(std::move(text)) {}    // NOLINT(google-explicit-constructor)

    bool IsSet() const { return !std::holds_alternative<std::monostate>(_value); }
    friend bool operator==(const TweenId&, const TweenId&) = default;

  private:
    std::variant<std::monostate, int64_t, uintptr_t, std::string> _value;
};

}  // namespace engine::tween
