#pragma once
// ObjectFormatter: loosely typed values (texts and numbers from settings,
// cheats or remote configuration) converted to a wanted type with fixed
// US-English rules: a point for decimals, a comma for thousands, "True" and
// "False".
//
//     int lives = *ObjectFormatter::Cast<int>(std::string(" 42 "));   // 42
//     float rate = *ObjectFormatter::Cast<float>(std::string("1,234.5"));
//
// Text, bool, int, long long and float are the standard conversions: they
// always give a value or throw (std::invalid_argument for a text that is
// not of the wanted form, std::out_of_range for a value that does not fit
// an integer); numbers to integers round halves to even. Any other type is
// read as JSON from the value's text (serial/Json.h); when that fails the
// result is empty, with the warning "[Type Formatter] " + the reason (when
// debugging) and then "Unsupported type of reflection " + the type's name.

#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "core/Log.h"
#include "core/TypeName.h"
#include "serial/Json.h"

namespace Core {

using LooseValue = std::variant<std::string, bool, int, long long, float, double>;

class ObjectFormatter {
  public:
    template <class T>
    static std::optional<T> Cast(const LooseValue& value, bool debugging = true) {
        if constexpr (std::is_same_v<T, std::string>) {
            return ToString(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            return ToBool(value);
        } else if constexpr (std::is_same_v<T, int>) {
            return ToInt(value);
        } else if constexpr (std::is_same_v<T, long long>) {
            return ToLong(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return static_cast<float>(ToDouble(value));
        } else {
            T result{};
            std::string error;
            if (engine::ReadJson(ToString(value), result, {}, &error)) {
                return result;
            }
            if (debugging) {
                engine::Log::Warning("[Type Formatter] " + error);
            }
            engine::Log::Warning("Unsupported type of reflection " + engine::TypeName<T>());
            return std::nullopt;
        }
    }

    static std::string ToString(const LooseValue& value);
    static bool ToBool(const LooseValue& value);
    static int ToInt(const LooseValue& value);
    static long long ToLong(const LooseValue& value);
    static double ToDouble(const LooseValue& value);
};

}  // namespace Core
