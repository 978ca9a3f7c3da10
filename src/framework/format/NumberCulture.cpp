/*
 * Translates the separator to its stored text and back; in both directions whatever is not a comma
 * becomes a point.
 */
#include "framework/format/NumberCulture.h"

#include "core/StoredSettings.h"

namespace Core {

NumberCulture NumberCulture::FromSettings(engine::StoredSettings& settings) {
    return settings.GetString(SettingKey, ".") == "," ? Comma() : Point();
}

void NumberCulture::Store(engine::StoredSettings& settings, NumberCulture culture) {
    settings.SetString(SettingKey, culture.decimalSeparator == ',' ? "," : ".");
}

}  // namespace Core
