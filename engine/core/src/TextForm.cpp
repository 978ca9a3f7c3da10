#include "core/TextForm.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {

namespace {
// Fixed notation for every exponent, in Layout.
constexpr int AlwaysFixed = std::numeric_limits<int>::min();

// Writes significant digits (no point) and a decimal exponent the way .NET's
// general format lays them out: fixed for -5 < exponent < switchExponent,
// else d.dddE+XX with at least two exponent digits; always fixed when
// switchExponent is AlwaysFixed. Returns the length.
size_t Layout(char* out, bool negative, const char* digits, size_t count, int exponent, int switchExponent) {
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }
    char* p = out;
    if (negative) {
        *p++ = '-';
    }
    if (switchExponent == AlwaysFixed || (exponent > -5 && exponent < switchExponent)) {
        if (exponent < 0) {
            *p++ = '0';
            *p++ = '.';
            for (int i = 0; i < -exponent - 1; ++i) {
                *p++ = '0';
            }
            std::memcpy(p, digits, count);
            p += count;
        } else {
            const auto whole = static_cast<size_t>(exponent) + 1;
            if (count <= whole) {
                std::memcpy(p, digits, count);
                p += count;
                for (size_t i = count; i < whole; ++i) {
                    *p++ = '0';
                }
            } else {
                std::memcpy(p, digits, whole);
                p += whole;
                *p++ = '.';
                std::memcpy(p, digits + whole, count - whole);
                p += count - whole;
            }
        }
        return static_cast<size_t>(p - out);
    }
    *p++ = digits[0];
    if (count > 1) {
        *p++ = '.';
        std::memcpy(p, digits + 1, count - 1);
        p += count - 1;
    }
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    int magnitude = std::abs(exponent);
    if (magnitude >= 100) {
        *p++ = static_cast<char>('0' + magnitude / 100);
        magnitude %= 100;
    }
    *p++ = static_cast<char>('0' + magnitude / 10);
    *p++ = static_cast<char>('0' + magnitude % 10);
    return static_cast<size_t>(p - out);
}

size_t Special(char* out, double value) {
    const char* text = std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    const size_t length = std::strlen(text);
    std::copy_n(text, length, out);
    return length;
}

size_t Zero(char* out, double value) {
    if (std::signbit(value)) {
        out[0] = '-';
        out[1] = '0';
        return 2;
    }
    out[0] = '0';
    return 1;
}

// Seven significant digits of a float, correctly rounded (halves to even),
// without printf: for 1e-5 <= |value| < 1e7 the scaled value v * 10^k
// (k <= 12) is exact in double precision, so rounding it once is exact.
bool SevenDigitsFast(float value, char* digits, int& exponent) {
    constexpr double Powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    const double v = std::fabs(static_cast<double>(value));
    if (!(v >= 1e-5 && v < 1e7)) {
        return false;
    }
    // The binary exponent from the bits (v is normal here), then
    // floor(exponent * log10(2)): the decimal exponent or one less.
    const int binary = static_cast<int>((std::bit_cast<uint64_t>(v) >> 52) & 0x7FF) - 1023;
    int decimal = (binary * 78913) >> 18;
    int k = 6 - decimal;
    double scaled = v * Powers[k];
    if (scaled >= 1e7) {
        ++decimal;
        --k;
        scaled = v * Powers[k];
    }
    // Adding and taking away 2^52 rounds to a whole number, halves to even.
    double rounded = (scaled + 0x1p52) - 0x1p52;
    if (rounded >= 1e7) {
        rounded = 1e6;
        ++decimal;
    }
    auto whole = static_cast<uint32_t>(rounded);
    for (int i = 6; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    }
    exponent = decimal;
    return true;
}

// The general form of a value with precision significant digits, laid out
// fixed below switchExponent (the precision itself for the general form).
size_t General(char* out, double value, int precision, int switchExponent) {
    if (!std::isfinite(value)) {
        return Special(out, value);
    }
    if (value == 0) {
        return Zero(out, value);
    }
    char digits[24];
    int exponent = 0;
    if (precision == 7 && SevenDigitsFast(static_cast<float>(value), digits, exponent)) {
        return Layout(out, value < 0, digits, 7, exponent, switchExponent);
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
    // buffer: d.ddddde[+-]XX
    const char* e = std::strchr(buffer, 'e');
    size_t count = 0;
    digits[count++] = buffer[0];
    for (const char* p = buffer + 2; p < e; ++p) {
        digits[count++] = *p;
    }
    exponent = std::atoi(e + 1);
    return Layout(out, value < 0, digits, count, exponent, switchExponent);
}

// Room for the longest plain text: a sign, "0.", 323 zeros and 15 digits
// (the smallest double), or 309 whole digits (the largest).
constexpr size_t PlainBufferSize = 352;

// Shortest digits that read back to the same value, laid out in the general
// form. .NET's round-trip text switches to scientific when the decimal
// exponent reaches the type's round-trip digit count (9 for single, 17 for
// double): 100000000 stays fixed, 1E+09 does not.
template <class T>
size_t RoundTrip(char* out, T value, int switchExponent) {
    if (!std::isfinite(value)) {
        return Special(out, value);
    }
    if (value == 0) {
        return Zero(out, value);
    }
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const char* e = std::find(buffer, result.ptr, 'e');
    char digits[24];
    size_t count = 0;
    digits[count++] = buffer[0];
    for (const char* p = buffer + 2; p < e; ++p) {
        digits[count++] = *p;
    }
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), result.ptr, exponent);
    return Layout(out, value < 0, digits, count, exponent, switchExponent);
}

std::string Text(const char* buffer, size_t length) {
    return std::string(buffer, length);
}
}  // namespace

std::string ToText(bool value) {
    return value ? "True" : "False";
}
std::string ToText(float value) {
    char buffer[TextBufferSize];
    return Text(buffer, WriteText(value, buffer));
}
std::string ToText(double value) {
    char buffer[TextBufferSize];
    return Text(buffer, WriteText(value, buffer));
}
std::string ToText(int value) {
    return std::to_string(value);
}
std::string ToText(long long value) {
    return std::to_string(value);
}

size_t WriteText(float value, char* buffer) {
    return General(buffer, value, 7, 7);
}
size_t WriteText(double value, char* buffer) {
    return General(buffer, value, 15, 15);
}

std::string ToPlainText(float value) {
    char buffer[PlainBufferSize];
    return Text(buffer, General(buffer, value, 7, AlwaysFixed));
}
std::string ToPlainText(double value) {
    char buffer[PlainBufferSize];
    return Text(buffer, General(buffer, value, 15, AlwaysFixed));
}

std::string ToRoundTripText(float value) {
    char buffer[TextBufferSize];
    return Text(buffer, RoundTrip(buffer, value, 9));
}
std::string ToRoundTripText(double value) {
    char buffer[TextBufferSize];
    return Text(buffer, RoundTrip(buffer, value, 17));
}

}  // namespace engine
