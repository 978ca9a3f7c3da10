/*
 * Shortens amounts to texts such as "2.5M" and writes durations as clock texts. An amount goes
 * through FormatAmount, which picks its thousand-group, scales it down, rounds it if asked, has
 * CutText write and shorten the number, and appends the suffix. DotFormat uses the same cut
 * without scaling or suffix. Durations in seconds become whole milliseconds in SecondsText, and
 * ClockText splits them into units. The tables are fixed at compile time, except the float group
 * limits, which are built on the first float amount.
 */
#include "framework/format/StringFormatter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "core/TextForm.h"

namespace Core {

namespace {
constexpr int LastPrefix = StringFormatter::PrefixCount - 1;

// The length is stored so that the suffix can be copied without searching for its end.
struct PrefixText {
    char text[3];
    uint8_t length;
};

// From index 5 the first letter changes after 26 entries: 5 is "Aa", 30 is "Az", 31 is "Ba". The
// last index, 108, gives 103 / 26 = 3 and 103 % 26 = 25, so "Dz".
constexpr std::array<PrefixText, StringFormatter::PrefixCount> MakePrefixes() {
    std::array<PrefixText, StringFormatter::PrefixCount> table{};
    table[0] = {{0, 0, 0}, 0};
    table[1] = {{'K', 0, 0}, 1};
    table[2] = {{'M', 0, 0}, 1};
    table[3] = {{'B', 0, 0}, 1};
    table[4] = {{'T', 0, 0}, 1};
    for (int i = 5; i < StringFormatter::PrefixCount; ++i) {
        table[i] = {{static_cast<char>('A' + (i - 5) / 26), static_cast<char>('a' + (i - 5) % 26), 0}, 2};
    }
    return table;
}
constexpr auto Prefixes = MakePrefixes();

// 10^(3g) for every group a double can reach (a float reaches 12).
constexpr double GroupPowers[] = {
    1e0,   1e3,   1e6,   1e9,   1e12,  1e15,  1e18,  1e21,  1e24,  1e27,  1e30,  1e33,  1e36,  1e39,  1e42,
    1e45,  1e48,  1e51,  1e54,  1e57,  1e60,  1e63,  1e66,  1e69,  1e72,  1e75,  1e78,  1e81,  1e84,  1e87,
    1e90,  1e93,  1e96,  1e99,  1e102, 1e105, 1e108, 1e111, 1e114, 1e117, 1e120, 1e123, 1e126, 1e129, 1e132,
    1e135, 1e138, 1e141, 1e144, 1e147, 1e150, 1e153, 1e156, 1e159, 1e162, 1e165, 1e168, 1e171, 1e174, 1e177,
    1e180, 1e183, 1e186, 1e189, 1e192, 1e195, 1e198, 1e201, 1e204, 1e207, 1e210, 1e213, 1e216, 1e219, 1e222,
    1e225, 1e228, 1e231, 1e234, 1e237, 1e240, 1e243, 1e246, 1e249, 1e252, 1e255, 1e258, 1e261, 1e264, 1e267,
    1e270, 1e273, 1e276, 1e279, 1e282, 1e285, 1e288, 1e291, 1e294, 1e297, 1e300, 1e303, 1e306};
constexpr int GroupPowerCount = static_cast<int>(sizeof GroupPowers / sizeof GroupPowers[0]);

// Halves to even at the given decimal place, in double precision as the
// platform's rounding does.
double RoundToDecimals(double value, int decimals) {
    constexpr double Powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Written as a negated test so that not-a-number is returned here too. From 1e16 on a double
    // has no fraction left to round.
    if (!(std::fabs(value) < 1e16)) {
        return value;
    }
    const double power = Powers[std::clamp(decimals, 0, 15)];
    return std::nearbyint(value * power) / power;
}

// The cut, in place over buffer[0, length): returns the new length.
size_t Cut(char* buffer, size_t length, std::string_view separator, int digits) {
    // An empty separator would be found at position 0 and cut the text from its start.
    if (separator.empty()) {
        return length;
    }
    const std::string_view text(buffer, length);
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        return length;
    }
    // Never cut into the separator itself, so trimming zeros stops there.
    length = std::min(length, at + 1 + static_cast<size_t>(std::max(digits, 0)));
    // With two digits "1.2345" is first shortened to "1.23". "3.00" loses its zeros here and then
    // its point below, leaving "3". With no digits "100.00" becomes "100." and then "100", because
    // the kept point protects the zeros of the whole part.
    while (length > 0 && buffer[length - 1] == '0') {
        --length;
    }
    while (length > 0 && separator.find(buffer[length - 1]) != std::string_view::npos) {
        --length;
    }
    return length;
}

// The general text of the value with the culture's separator, cut.
template <class T>
size_t CutText(T value, int digits, NumberCulture culture, char* buffer) {
    size_t length = engine::WriteText(value, buffer);
    // One character replaces another, so the length stays valid.
    if (culture.decimalSeparator != '.') {
        std::replace(buffer, buffer + length, '.', culture.decimalSeparator);
    }
    const std::string_view text(buffer, length);
    const std::string_view separator = text.find(',') != std::string_view::npos ? "," : ".";
    return Cut(buffer, length, separator, digits);
}

// The thousand-group of a float amount: log10 in double precision, narrowed
// to single, divided by 3 in single and truncated.
int FloatGroupByLogarithm(float amount) {
    // The narrowing moves the group limits slightly below the powers of 1000: for 999999.94 the
    // logarithm rounds to 6.0 in single precision, which already gives group 2. Comparing with 1e6
    // would therefore give a different group.
    const auto magnitude = static_cast<float>(std::log10(static_cast<double>(amount)));
    return static_cast<int>(magnitude / 3.0f);
}

// The same group without a logarithm per call: the group rises with the
// amount, so the smallest float of each group, found once by bisection over
// the float bit patterns, gives it by comparison.
int FloatGroup(float amount) {
    constexpr int Groups = 13;  // a float reaches 3.4e38, group 12
    // Entry 0 stays 0 and is not compared, since the search below starts with entry 1.
    static const std::array<float, Groups> Starts = [] {
        std::array<float, Groups> starts{};
        for (int group = 1; group < Groups; ++group) {
            // Positive floats sort in the same order as their bit patterns read as unsigned
            // integers, so the patterns can be halved like an index range. The largest float lies
            // in group 12, so an answer exists for each group searched.
            uint32_t low = std::bit_cast<uint32_t>(1.0f);
            uint32_t high = std::bit_cast<uint32_t>(std::numeric_limits<float>::max());
            while (low < high) {
                const uint32_t middle = low + (high - low) / 2;
                if (FloatGroupByLogarithm(std::bit_cast<float>(middle)) >= group) {
                    high = middle;
                } else {
                    // This pattern is still below the group, so the start lies above it. When low
                    // meets high, that pattern is the first float of the group.
                    low = middle + 1;
                }
            }
            starts[static_cast<size_t>(group)] = std::bit_cast<float>(low);
        }
        return starts;
    }();
    int group = 0;
    while (group + 1 < Groups && amount >= Starts[static_cast<size_t>(group) + 1]) {
        ++group;
    }
    return group;
}

// Works in the precision of T throughout, apart from the optional rounding. For example 2500000
// has group 2, becomes 2.5 and reads "2.5M".
template <class T>
std::string FormatAmount(T amount, bool toNearest, int digits, int skipThousand, NumberCulture culture) {
    // Must come before the next test, which not-a-number would also satisfy and then read "0".
    if (std::isnan(amount)) {
        return "NaN";
    }
    // Below 0.0001 the plain text would be in exponent form, which no cut
    // can shorten; such amounts show nothing worth a digit.
    if (!(amount >= static_cast<T>(1e-4))) {
        return "0";
    }
    // Negative infinity has already returned "0", so this is the positive one.
    if (std::isinf(amount)) {
        return "Infinity";
    }
    int group = 0;
    if constexpr (std::is_same_v<T, float>) {
        group = FloatGroup(amount);
    } else {
        // The cast truncates toward zero: 0.0001 gives -4 / 3 and so group -1, which the clamp
        // below raises to 0. The upper limit keeps the index inside both the power table and the
        // suffix table.
        group = static_cast<int>(std::log10(amount) / 3.0);
    }
    // Amounts below 1 stay as they are rather than being scaled up.
    group = std::clamp(group, 0, std::min(LastPrefix, GroupPowerCount - 1));
    amount = amount / static_cast<T>(GroupPowers[group]);
    // With the default skipThousand of 1, 999.9 is in group 0 and is cut to "999"; a skipThousand
    // of 0 would keep its decimals.
    const int decimals = group < skipThousand ? 0 : digits;
    if (toNearest) {
        // Rounding happens before the cut: 1236 is scaled to 1.236 and becomes 1.24, where the cut
        // alone would leave 1.23.
        amount = static_cast<T>(RoundToDecimals(static_cast<double>(amount), decimals));
    }
    // The extra room holds the suffix of up to two letters behind the longest number text.
    char buffer[engine::TextBufferSize + 4];
    size_t length = CutText(amount, decimals, culture, buffer);
    const PrefixText& prefix = Prefixes[static_cast<size_t>(group)];
    std::memcpy(buffer + length, prefix.text, prefix.length);
    return std::string(buffer, length + prefix.length);
}

// Two is the minimum width, so 5 gives "05" while 120 days keep their three digits.
std::string TwoDigits(long long value) {
    char buffer[24];
    const int length = std::snprintf(buffer, sizeof buffer, "%02lld", value);
    return std::string(buffer, static_cast<size_t>(length));
}

// Built by appending: GCC 12 at -O3 mistakes "-" + text for an overlapping copy.
std::string Negative(const std::string& text) {
    std::string withSign;
    withSign.reserve(text.size() + 1);
    withSign += '-';
    withSign += text;
    return withSign;
}

// The caller must keep the value away from the lowest long long, which cannot be negated;
// SecondsText does so by clamping. For example 93784000 ms are 93784 s, written "01 02:03:04".
// Left-over milliseconds are dropped.
std::string ClockText(long long milliseconds) {
    if (milliseconds < 0) {
        return Negative(ClockText(-milliseconds));
    }
    const long long totalSeconds = milliseconds / 1000;
    const long long days = totalSeconds / 86400;
    const long long hours = totalSeconds / 3600 % 24;
    const long long minutes = totalSeconds / 60 % 60;
    const long long seconds = totalSeconds % 60;
    if (days > 0) {
        return TwoDigits(days) + " " + TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
    }
    // Once a unit is shown, the smaller ones follow even when zero: exactly one hour reads
    // "01:00:00".
    if (hours > 0) {
        return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
    }
    if (minutes > 0) {
        return TwoDigits(minutes) + ":" + TwoDigits(seconds);
    }
    return TwoDigits(seconds);
}

std::string SecondsText(double seconds) {
    // The longest duration a clock text is asked for, in milliseconds.
    constexpr double Longest = 922337203685477.0;
    // Clamping does not remove not-a-number, and converting it to an integer is undefined.
    if (std::isnan(seconds)) {
        seconds = 0;
    }
    // Halves away from zero, to the nearest millisecond.
    const double milliseconds = std::clamp(seconds * 1000.0 + (seconds >= 0 ? 0.5 : -0.5), -Longest, Longest);
    // The cast drops the fraction, which completes the rounding: 1.2346 s gives 1234.6 + 0.5 and
    // so 1235 ms. The clamp must come first, as infinity does not fit an integer.
    return ClockText(static_cast<long long>(milliseconds));
}
}  // namespace

// A float holds whole numbers exactly up to 16777216; larger values may shift to the nearest float
// before formatting.
std::string StringFormatter::ToIdleFormat(int value, bool toNearest, int digits, int skipThousand,
                                          NumberCulture culture) {
    return FormatValueForUi(static_cast<float>(value), toNearest, digits, skipThousand, culture);
}

std::string StringFormatter::ToIdleFormat(float value, bool toNearest, int digits, int skipThousand,
                                          NumberCulture culture) {
    return FormatValueForUi(value, toNearest, digits, skipThousand, culture);
}

std::string StringFormatter::ToIdleFormat(double value, bool toNearest, int digits, int skipThousand,
                                          NumberCulture culture) {
    return FormatValueForUi(value, toNearest, digits, skipThousand, culture);
}

std::string StringFormatter::FormatValueForUi(float amount, bool toNearest, int digits, int skipThousand,
                                              NumberCulture culture) {
    return FormatAmount(amount, toNearest, digits, skipThousand, culture);
}

std::string StringFormatter::FormatValueForUi(double amount, bool toNearest, int digits, int skipThousand,
                                              NumberCulture culture) {
    return FormatAmount(amount, toNearest, digits, skipThousand, culture);
}

// Negative values keep their sign here, unlike in FormatAmount: -1.239 reads "-1.23".
std::string StringFormatter::DotFormat(float value, int digits, NumberCulture culture) {
    char buffer[engine::TextBufferSize];
    return std::string(buffer, CutText(value, digits, culture, buffer));
}

std::string StringFormatter::DotFormat(double value, int digits, NumberCulture culture) {
    char buffer[engine::TextBufferSize];
    return std::string(buffer, CutText(value, digits, culture, buffer));
}

std::string StringFormatter::DotFormat(std::string_view text, int digits) {
    return DotFormat(text, text.find(',') != std::string_view::npos ? "," : ".", digits);
}

// The cut can shorten the copy but not lengthen it, so the resize adds no characters.
std::string StringFormatter::DotFormat(std::string_view text, std::string_view separator, int digits) {
    std::string copy(text);
    copy.resize(Cut(copy.data(), copy.size(), separator, digits));
    return copy;
}

// The lowest count is raised by one, because its negation would overflow. Whole days drop out:
// 90000000 ms are 1500 minutes, or 25 hours, and read "01:00".
std::string StringFormatter::ToHumanTimeFormat(std::chrono::milliseconds duration) {
    const long long milliseconds =
        std::max<long long>(duration.count(), -std::numeric_limits<long long>::max());
    if (milliseconds < 0) {
        return Negative(ToHumanTimeFormat(std::chrono::milliseconds(-milliseconds)));
    }
    const long long totalMinutes = milliseconds / 60000;
    return TwoDigits(totalMinutes / 60 % 24) + ":" + TwoDigits(totalMinutes % 60);
}

std::string StringFormatter::ToHumanTimeFormat(float seconds) {
    return SecondsText(seconds);
}
std::string StringFormatter::ToHumanTimeFormat(double seconds) {
    return SecondsText(seconds);
}

// The view points into the constant table and stays valid for the whole run. Index -1 gives the
// empty suffix and 500 gives "Dz".
std::string_view StringFormatter::Prefix(int index) {
    const PrefixText& prefix = Prefixes[static_cast<size_t>(std::clamp(index, 0, LastPrefix))];
    return std::string_view(prefix.text, prefix.length);
}

}  // namespace Core
