#pragma once
// The result of a Message cheat method: a styled status line.

#include <string>

namespace cheats {

enum class CheatMessageTypes { None = 0, Info = 1, Warning = 2, Error = 3 };

struct CheatMessageData {
    CheatMessageTypes MessageType = CheatMessageTypes::None;  // None hides the line
    std::string Message;
    friend bool operator==(const CheatMessageData&, const CheatMessageData&) = default;
};

}  // namespace cheats
