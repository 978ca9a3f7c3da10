#include "core/TextForm.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// Lays out significant digits (no dot) and a decimal exponent the way .NET's
// general format does: fixed for -5 < exponent < precision, else
// d.dddE+XX with at least two exponent digits.
std::string Layout(bool negative, std::string digits, int exponent, int precision) {
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    std::string out = negative ? "-" : "";
    if (exponent > -5 && exponent < precision) {
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        } else if (static_cast<int>(digits.size()) <= exponent + 1) {
            out += digits;
            out.append(static_cast<size_t>(exponent + 1) - digits.size(), '0');
        } else {
            out += digits.substr(0, static_cast<size_t>(exponent + 1));
            out += '.';
            out += digits.substr(static_cast<size_t>(exponent + 1));
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + exp;
}

std::string Special(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

std::string General(double value, int precision) {
    if (!std::isfinite(value)) {
        return Special(value);
    }
    if (value == 0) {
        return std::signbit(value) ? "-0" : "0";
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
    // buffer: d.ddddde[+-]XX
    std::string text(buffer);
    size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : "");
    int exponent = std::atoi(text.c_str() + e + 1);
    return Layout(value < 0, digits, exponent, precision);
}
}  // namespace

std::string ToText(bool value) {
    return value ? "True" : "False";
}
std::string ToText(float value) {
    return General(value, 7);
}
std::string ToText(double value) {
    return General(value, 15);
}
std::string ToText(int value) {
    return std::to_string(value);
}
std::string ToText(long long value) {
    return std::to_string(value);
}

namespace {
// Shortest digits that read back to the same value, laid out in the general
// form. .NET's round-trip text switches to scientific when the decimal
// exponent reaches the type's round-trip digit count (9 for single, 17 for
// double): 100000000 stays fixed, 1E+09 does not.
template <class T>
std::string RoundTrip(T value, int switchExponent) {
    if (!std::isfinite(value)) {
        return Special(value);
    }
    if (value == 0) {
        return std::signbit(value) ? "-0" : "0";
    }
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : "");
    int exponent = std::atoi(text.c_str() + e + 1);
    return Layout(value < 0, digits, exponent, switchExponent);
}
}  // namespace

std::string ToRoundTripText(float value) {
    return RoundTrip(value, 9);
}
std::string ToRoundTripText(double value) {
    return RoundTrip(value, 17);
}

}  // namespace engine
