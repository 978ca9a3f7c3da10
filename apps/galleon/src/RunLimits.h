#pragma once
// How much game time one request may ask for, on the command line
// (--seconds) and through the driver ("advance"): a day, so a typo cannot
// keep a run busy for hours.

#include <string>
#include <string_view>

namespace galleon {

inline constexpr double MaxRunSeconds = 24 * 3600.0;

// The one message for a bad amount: "NAME must be a number from 0 to 86400".
inline std::string SecondsRangeError(std::string_view name) {
    return std::string(name) + " must be a number from 0 to " +
           std::to_string(static_cast<long long>(MaxRunSeconds));
}

}  // namespace galleon
