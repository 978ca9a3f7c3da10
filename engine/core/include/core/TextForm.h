#pragma once
// .NET-style text forms, in one place: "True"/"False", and the general number
// form (7 significant digits for single precision, 15 for double; scientific
// as "1.5E+15" when the exponent is at least the precision or below -4).

#include <cstddef>
#include <string>

namespace engine {

std::string ToText(bool value);
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(int value);
std::string ToText(long long value);
// The general form of ToText written into a buffer of at least
// TextBufferSize chars, without allocating (for per-frame texts); returns
// the length. No terminating zero is written.
inline constexpr size_t TextBufferSize = 32;
size_t WriteText(float value, char* buffer);
size_t WriteText(double value, char* buffer);
// The general form's significant digits (7 single, 15 double) in plain
// decimal notation, never scientific: "100000000000000000000" for 1E+20,
// "0.0000001" for 1E-07; "NaN", "Infinity", "-Infinity" as in ToText.
std::string ToPlainText(float value);
std::string ToPlainText(double value);
// Shortest text that reads back to the same value, in the same general layout
// ("0.1", "1E-05", "1.5E+15"); scientific from a decimal exponent of 9 (single)
// or 17 (double) up; "NaN", "Infinity", "-Infinity".
std::string ToRoundTripText(float value);
std::string ToRoundTripText(double value);

}  // namespace engine
