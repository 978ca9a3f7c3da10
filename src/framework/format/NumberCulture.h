#pragma once
// NumberCulture: the decimal separator of the texts the player reads. A point
// unless the stored setting "number_decimal_separator" holds ",".

#include <string_view>

namespace engine {
class StoredSettings;
}

namespace Core {

struct NumberCulture {
    static constexpr std::string_view SettingKey = "number_decimal_separator";

    char decimalSeparator = '.';

    static NumberCulture Point() { return {'.'}; }
    static NumberCulture Comma() { return {','}; }
    // Reads the setting; anything but "," is a point.
    static NumberCulture FromSettings(engine::StoredSettings& settings);
    // Stores the choice (the caller saves the settings).
    static void Store(engine::StoredSettings& settings, NumberCulture culture);
};

}  // namespace Core
