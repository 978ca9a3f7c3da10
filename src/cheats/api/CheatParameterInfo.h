#pragma once
// One parameter of a cheat method: its input label, its kind, and the value
// that prefills its input.

#include <optional>
#include <string>

#include "cheats/api/CheatValue.h"
#include "cheats/api/CheatValueKind.h"

namespace cheats {

struct CheatParameterInfo {
    std::string name;
    CheatValueKind kind = CheatValueKind::Object;
    std::optional<CheatValue> defaultValue;

    // The text that prefills the input: the default's text form, or "".
    std::string DefaultText() const { return defaultValue ? defaultValue->Text() : std::string(); }
};

}  // namespace cheats
