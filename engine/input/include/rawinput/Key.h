#pragma once
// Keys, mouse buttons and touch phases as the input state names them. Key
// names are the enumerator names ("M", "Escape", "Digit1"), read and written
// through KeyName and KeyFromName.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Escape, Return, KeypadEnter, Space, Backspace, Tab, Delete, Home, End,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count  // not a key: the number of key codes
};
// clang-format on

enum class MouseButton { Left, Right, Middle, Count };

// Began on the frame a finger touches, Ended or Cancelled on the frame it
// leaves; Moved or Stationary in between.
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

std::string KeyName(Key key);
// "M", "Escape"...; nothing for an unknown name or "Count".
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
