#pragma once
// StringFormatter: every money, price and percentage text of the game, and
// clock-style durations. Static functions only.
//
// ToIdleFormat(1234.5) is "1.23K": the amount divided by its thousand-groups,
// cut (not rounded, unless toNearest) to `digits` decimals, trailing zeros and
// separator removed, followed by the group's suffix: "", K, M, B, T, then Aa
// to Dz (index 5 to 108). Amounts below 1000 (groups under `skipThousand`)
// get no decimals. Zero, negative amounts and amounts too small to show
// (below 0.0001) read "0"; not-a-number reads "NaN".
//
// The number text that is cut is the general form of engine/core's
// TextForm (7 significant digits for float, 15 for double) with the
// culture's decimal separator.

#include <chrono>
#include <string>
#include <string_view>

#include "framework/format/NumberCulture.h"

namespace Core {

class StringFormatter {
  public:
    static constexpr int PrefixCount = 109;

    // The int version converts to float first.
    static std::string ToIdleFormat(int value, bool toNearest = false, int digits = 2, int skipThousand = 1,
                                    NumberCulture culture = {});
    static std::string ToIdleFormat(float value, bool toNearest = false, int digits = 2, int skipThousand = 1,
                                    NumberCulture culture = {});
    static std::string ToIdleFormat(double value, bool toNearest = false, int digits = 2,
                                    int skipThousand = 1, NumberCulture culture = {});

    // The float version computes in single precision, the double one in double.
    static std::string FormatValueForUi(float amount, bool toNearest = false, int digits = 2,
                                        int skipThousand = 1, NumberCulture culture = {});
    static std::string FormatValueForUi(double amount, bool toNearest = false, int digits = 2,
                                        int skipThousand = 1, NumberCulture culture = {});

    // The value's general text cut to at most `digits` decimals.
    static std::string DotFormat(float value, int digits = 2, NumberCulture culture = {});
    static std::string DotFormat(double value, int digits = 2, NumberCulture culture = {});
    // Cuts at "," when the text has a comma, else at ".".
    static std::string DotFormat(std::string_view text, int digits);
    // The cut: at most `digits` characters after the first separator, then
    // trailing "0"s and trailing separator characters removed. A text
    // without the separator is returned unchanged.
    static std::string DotFormat(std::string_view text, std::string_view separator = ",", int digits = 2);

    // Hours of the day part (00 to 23), a colon, minutes: "01:30".
    static std::string ToHumanTimeFormat(std::chrono::milliseconds duration);
    // Seconds rounded to the nearest millisecond, written from the largest
    // non-zero unit: "01 01:01:01" (days), "01:02:05", "01:05", "05".
    // Negative durations get a leading "-"; not-a-number reads as 0 and
    // out-of-range values are held at about 29 million years.
    static std::string ToHumanTimeFormat(float seconds);
    static std::string ToHumanTimeFormat(double seconds);

    // Suffix of a thousand-group index, clamped to 0..108.
    static std::string_view Prefix(int index);
};

}  // namespace Core
