#include "framework/format/ObjectFormatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "core/TextCompare.h"
#include "core/TextForm.h"

namespace Core {

namespace {
// The range from tab to carriage return also holds line feed, vertical tab and form feed; unlike
// std::isspace, the test ignores the locale.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

using engine::EqualsIgnoringCase;

[[noreturn]] void NotOfTheForm(std::string_view text, const char* what) {
    throw std::invalid_argument("Input string '" + std::string(text) + "' was not in a correct format for " +
                                what);
}

// Blanks, an optional sign, digits, blanks.
long long ParseInteger(std::string_view original, long long minimum, long long maximum) {
    std::string_view text = Trimmed(original);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Rejects "", "+" and "1 2", so overflow is the one error left for from_chars to report.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        NotOfTheForm(original, "an integer");
    }
    unsigned long long magnitude = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Adding 1 before negating avoids overflow, as the minimum has no positive counterpart in its
    // own type. For int: -(-2147483648 + 1) + 1 = 2147483648, one more than the maximum.
    const unsigned long long limit = negative ? static_cast<unsigned long long>(-(minimum + 1)) + 1
                                              : static_cast<unsigned long long>(maximum);
    if (result.ec == std::errc::result_out_of_range || magnitude > limit) {
        throw std::out_of_range("Value '" + std::string(original) + "' was either too large or too small");
    }
    if (negative) {
        // The same detour backwards: 2147483648 becomes -2147483647 - 1. Zero is handled apart
        // because magnitude - 1 would wrap around.
        return magnitude == 0 ? 0 : -static_cast<long long>(magnitude - 1) - 1;
    }
    return static_cast<long long>(magnitude);
}

// Blanks, sign, digits with thousands commas, a point, an exponent, blanks;
// "NaN", "Infinity" and "-Infinity" in any case. Too large reads as an
// infinity, too small as zero.
double ParseNumber(std::string_view original) {
    std::string_view text = Trimmed(original);
    // Compared before the sign is stripped, so the signed infinities are listed whole; "-NaN"
    // matches none and is refused below.
    for (auto [name, value] : {std::pair{"NaN", std::numeric_limits<double>::quiet_NaN()},
                               std::pair{"Infinity", std::numeric_limits<double>::infinity()},
                               std::pair{"+Infinity", std::numeric_limits<double>::infinity()},
                               std::pair{"-Infinity", -std::numeric_limits<double>::infinity()}}) {
        if (EqualsIgnoringCase(text, name)) {
            return value;
        }
    }
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Collects the text for from_chars, without commas and without the leading sign, since
    // from_chars accepts a plus only in the exponent.
    std::string plain;
    size_t i = 0;
    size_t integerDigits = 0;
    // Commas may stand anywhere after the first digit, with no check of the grouping: "1,2,34"
    // reads as 1234, but ",5" is refused.
    for (; i < text.size() && (isDigit(text[i]) || (text[i] == ',' && integerDigits > 0)); ++i) {
        if (text[i] != ',') {
            plain += text[i];
            ++integerDigits;
        }
    }
    size_t fractionDigits = 0;
    if (i < text.size() && text[i] == '.') {
        plain += text[i++];
        for (; i < text.size() && isDigit(text[i]); ++i) {
            plain += text[i];
            ++fractionDigits;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
    if (integerDigits + fractionDigits == 0) {
        NotOfTheForm(original, "a number");
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += text[i++];
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            plain += text[i++];
        }
        const size_t start = i;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            plain += text[i];
            // Capped so that a very long exponent cannot overflow; this number serves only to tell
            // too large from too small below.
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1000000LL);
        }
        exponent = negativeExponent ? -exponent : exponent;
        if (i == start) {
            NotOfTheForm(original, "a number");
        }
    }
    if (i != text.size()) {
        NotOfTheForm(original, "a number");
    }
    double value = 0;
    auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // from_chars reports both directions with the same error and leaves value untouched.
    if (result.ec == std::errc::result_out_of_range) {
        // The decimal exponent of the first significant digit tells which way.
        const std::string digits = plain.substr(0, plain.find_first_of("eE"));
        const size_t first = digits.find_first_of("123456789");
        // Drops the point from the index when the digit lies behind it.
        const auto position = static_cast<long long>(first < integerDigits ? first : first - 1);
        // "12e400" gives 2 - 1 - 0 + 400 = 401, an infinity; "0.001e-400" gives 1 - 1 - 3 - 400 =
        // -403, zero.
        const long long order = static_cast<long long>(integerDigits) - 1 - position + exponent;
        value = order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    // Applied last, so it also reaches the infinities and gives "-0" a negative zero.
    return negative ? -value : value;
}

// Halves to even; out of range (or not a number) throws.
long long RoundToInteger(double value, long long minimum, long long maximum) {
    // Follows the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value);
    // The long long maximum becomes 2^63 as a double, so comparing with it alone would let 2^63
    // through; the strict test against the negated minimum, which is exact, stops it. The negated
    // form also catches NaN, for which every comparison is false.
    if (!(rounded >= static_cast<double>(minimum) && rounded < -static_cast<double>(minimum)) ||
        rounded > static_cast<double>(maximum)) {
        throw std::out_of_range("Value was either too large or too small");
    }
    return static_cast<long long>(rounded);
}

template <class Integer>
Integer ToInteger(const LooseValue& value) {
    constexpr long long Min = std::numeric_limits<Integer>::min();
    constexpr long long Max = std::numeric_limits<Integer>::max();
    // The cast loses nothing, because each branch yields a value within Min and Max.
    return static_cast<Integer>(std::visit(
        [&](const auto& v) -> long long {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return ParseInteger(v, Min, Max);
            } else if constexpr (std::is_same_v<V, bool>) {
                // Tested before the integral branch, since bool counts as integral too.
                return v ? 1 : 0;
            } else if constexpr (std::is_integral_v<V>) {
                if (v < Min || v > Max) {
                    throw std::out_of_range("Value was either too large or too small");
                }
                return v;
            } else {
                return RoundToInteger(static_cast<double>(v), Min, Max);
            }
        },
        value));
}
}  // namespace

std::string ObjectFormatter::ToString(const LooseValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                // Passed on unchanged, blanks included.
                return v;
            } else {
                return engine::ToText(v);
            }
        },
        value);
}

bool ObjectFormatter::ToBool(const LooseValue& value) {
    return std::visit(
        [](const auto& v) -> bool {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                // Only the two words count, in any case: " true " passes, whereas the string "1"
                // throws although the number 1 is true.
                const std::string_view text = Trimmed(v);
                if (EqualsIgnoringCase(text, "True")) {
                    return true;
                }
                if (EqualsIgnoringCase(text, "False")) {
                    return false;
                }
                throw std::invalid_argument("String '" + v + "' was not recognized as a valid Boolean");
            } else {
                // Compared without rounding, so 0.5 is true even though ToInt makes it 0; NaN is
                // true as well.
                return v != 0;
            }
        },
        value);
}

int ObjectFormatter::ToInt(const LooseValue& value) {
    return ToInteger<int>(value);
}
long long ObjectFormatter::ToLong(const LooseValue& value) {
    return ToInteger<long long>(value);
}

double ObjectFormatter::ToDouble(const LooseValue& value) {
    return std::visit(
        [](const auto& v) -> double {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                // The comma is a thousands mark here whatever the player's NumberCulture: "12,5"
                // reads as 125.
                return ParseNumber(v);
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? 1.0 : 0.0;
            } else {
                // Integers beyond 2^53 may be rounded to the nearest double.
                return static_cast<double>(v);
            }
        },
        value);
}

}  // namespace Core
