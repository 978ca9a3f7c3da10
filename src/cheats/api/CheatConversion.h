#pragma once
// Conversion of cheat arguments to the kind of the parameter they fill.
//
// - A value already of the target kind, and any value for an Object
//   parameter, passes unchanged.
// - Text becomes a number, a character or a boolean by the .NET-style
//   invariant rules: integers "[ws][sign]digits[ws]"; Single and Double also
//   take a fraction, an exponent, "," group separators in the whole part,
//   "Infinity" and "NaN"; Decimal takes a fraction and group separators but no
//   exponent, and a trailing sign; booleans "True"/"False" in any case,
//   surrounded by white space; a character is a text of exactly one char.
// - Numbers, booleans and characters convert among each other as .NET's
//   Convert does: range-checked, floating to whole rounds half to even,
//   booleans are 1 and 0, characters only to and from whole numbers.
// - Any boolean, character or number becomes its text form for a String
//   parameter; none passes for a String parameter.
// Everything else cannot be converted.

#include <stdexcept>

#include "cheats/api/CheatValue.h"
#include "cheats/api/CheatValueKind.h"

namespace cheats {

// An argument that cannot be converted; the call it was meant for is abandoned.
class CheatArgumentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws CheatArgumentError when the value cannot be converted.
CheatValue ConvertCheatValue(const CheatValue& value, CheatValueKind kind);

}  // namespace cheats
