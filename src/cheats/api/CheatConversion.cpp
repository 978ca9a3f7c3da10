// Sections: text parsing (whole numbers, floating numbers, booleans,
// characters), conversion between numeric kinds, ConvertCheatValue.

#include "cheats/api/CheatConversion.h"
#include "core/TextCompare.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumName.h"
#include "core/TextForm.h"

namespace cheats {

namespace {

// ---- Errors ----

[[noreturn]] void FailFormat(const CheatValue& value, CheatValueKind kind) {
    // For texts that do not spell a value of the target kind, such as "12x" for Int32.
    throw CheatArgumentError("Cannot convert \"" + value.Text() + "\" (" + engine::EnumName(value.Kind()) +
                             ") to " + engine::EnumName(kind) + ": not in a correct format");
}
// For well-formed input whose value does not fit the target kind, such as 300 for Byte.
[[noreturn]] void FailRange(const CheatValue& value, CheatValueKind kind) {
    throw CheatArgumentError("Cannot convert \"" + value.Text() + "\" (" + engine::EnumName(value.Kind()) +
                             ") to " + engine::EnumName(kind) + ": too large or too small");
}
// For pairs of kinds with no conversion between them, whatever the value.
[[noreturn]] void FailCast(const CheatValue& value, CheatValueKind kind) {
    const std::string what =
        value.IsNone() ? std::string("none") : "a value of kind " + engine::EnumName(value.Kind());
    throw CheatArgumentError("Cannot convert " + what + " (\"" + value.Text() + "\") to " +
                             engine::EnumName(kind));
}

// ---- Text parsing ----

bool IsWhite(char c) {
    // The range '\t' to '\r' is codes 9 to 13: tab, line feed, vertical tab, form feed and
    // carriage return. Unlike std::isspace this ignores the locale and accepts negative char
    // values.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Returns a view into the same characters, so the caller's text must outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhite(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

using engine::EqualsIgnoringCase;

// A whole number as sign and magnitude, so every 64-bit kind fits.
struct Whole {
    bool negative = false;
    // Unsigned, so it holds both UInt64's maximum and 2^63, the size of Int64's minimum, which a
    // signed field could not.
    uint64_t magnitude = 0;
};

enum class ParseFailure { Format, Range };

// Either a value or the reason there is none. A default-constructed one is a format failure, which
// is what the bare return {} statements below rely on.
struct WholeParse {
    std::optional<Whole> value;
    ParseFailure failure = ParseFailure::Format;
};

// Reads optional white space, one optional sign and decimal digits: " -42 " gives negative with
// magnitude 42. "1,000", "12.0" and a lone "-" are format failures.
WholeParse ParseWhole(std::string_view text) {
    text = Trim(text);
    Whole whole;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        whole.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return {};
    }
    // Checking every character first keeps the two failures apart: a long run of digits ending in
    // a letter is a format failure, not a range failure.
    for (char c : text) {
        if (!IsDigit(c)) {
            return {};
        }
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole.magnitude);
    // Happens above 2^64 - 1, so 18446744073709551616 is the first magnitude refused here;
    // narrower kinds are checked in FromWholeAs.
    if (error == std::errc::result_out_of_range) {
        return {std::nullopt, ParseFailure::Range};
    }
    if (error != std::errc() || end != text.data() + text.size()) {
        return {};
    }
    return {whole};
}

// Float allows an exponent and the words Infinity and NaN. Number allows neither, but accepts a
// sign after the digits instead of before them.
enum class FloatStyle { Float, Number };

// Cleans a floating text into the plain form from_chars reads, or nullopt
// when it is not in the style's format.
std::optional<std::string> CleanFloating(std::string_view text, FloatStyle style) {
    text = Trim(text);
    std::string out;
    bool signSeen = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        signSeen = true;
        if (text.front() == '-') {
            out += '-';
        }
        // from_chars does not accept a leading plus, so the sign is removed and only a minus is
        // copied to the output.
        text.remove_prefix(1);
    }
    if (style == FloatStyle::Float &&
        (EqualsIgnoringCase(text, "Infinity") || EqualsIgnoringCase(text, "NaN"))) {
        // Gives the spellings from_chars knows; "-Infinity" becomes "-inf", as the minus is
        // already in out.
        return out + (EqualsIgnoringCase(text, "NaN") ? "nan" : "inf");
    }
    size_t i = 0;
    bool digits = false;
    // Group positions are not checked: "1,234" and "12,34" both read as 1234. In ",5" the comma
    // ends the loop before a digit was seen, so the text is refused.
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            out += text[i];
            digits = true;
        } else if (text[i] == ',' && digits) {
            continue;  // group separator, after the first digit only
        } else {
            break;
        }
    }
    // Digits may be missing on one side of the point, so "5." and ".5" pass while "." alone does
    // not. Commas are not accepted after the point.
    if (i < text.size() && text[i] == '.') {
        out += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            out += text[i];
            digits = true;
        }
    }
    if (!digits) {
        return std::nullopt;
    }
    // The exponent is copied only when it has a digit. For "1e" or "1e+" i stays on the letter,
    // and the final length check refuses the text.
    if (style == FloatStyle::Float && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::string exponent = "e";
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponent += text[j++];
        }
        size_t first = j;
        for (; j < text.size() && IsDigit(text[j]); ++j) {
            exponent += text[j];
        }
        if (j > first) {
            out += exponent;
            i = j;
        }
    }
    // "5-" becomes "-5". The signSeen test refuses a second sign as in "-5-", and the sign must be
    // the last character.
    if (style == FloatStyle::Number && !signSeen && i + 1 == text.size() &&
        (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            out.insert(out.begin(), '-');
        }
        ++i;
    }
    // Anything not consumed, such as a letter or a second point, makes the whole text invalid.
    if (i != text.size()) {
        return std::nullopt;
    }
    return out;
}

// Whether a cleaned text that from_chars found out of range is too large
// (rather than too small, which reads as zero).
bool TooLarge(const std::string& clean) {
    // Works on the text, as from_chars reports overflow and underflow with the same error code.
    // For "1e400" the first digit stands at position 0 and 400 >= 0, so it is too large; for
    // "0.001e-400" the position is -3 and -400 >= 3 is false, so it is too small.
    size_t start = clean[0] == '-' ? 1 : 0;
    size_t e = clean.find('e');
    std::string_view mantissa(clean.data() + start, (e == std::string::npos ? clean.size() : e) - start);
    long long exponent = 0;
    if (e != std::string::npos) {
        std::string_view text(clean.data() + e + 1, clean.size() - e - 1);
        // from_chars would stop at a plus sign, and CleanFloating keeps the one in an exponent.
        if (!text.empty() && text[0] == '+') {
            text.remove_prefix(1);
        }
        auto result = std::from_chars(text.data(), text.data() + text.size(), exponent);
        // An exponent beyond 64 bits outweighs the digits before it, so its sign alone decides.
        if (result.ec == std::errc::result_out_of_range) {
            return text[0] != '-';
        }
    }
    // The decimal exponent of the first significant digit decides.
    size_t point = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
    // Leading zeros do not count: "0012.5" has its first non-zero digit at index 2 of 4, giving
    // position 1. "0.05" finds it at index 1 of the fraction, giving position -2.
    size_t firstNonZero = whole.find_first_not_of('0');
    long long position = 0;
    if (firstNonZero != std::string_view::npos) {
        position = static_cast<long long>(whole.size() - firstNonZero) - 1;
    } else if (size_t first = fraction.find_first_not_of('0'); first != std::string_view::npos) {
        position = -static_cast<long long>(first) - 1;
    } else {
        return false;  // zero is never too large
    }
    // exponent + position >= 0, without the sum: the exponent may be any
    // 64-bit number the text spells.
    return exponent >= -position;
}

// Cleans the text, then parses it directly as F, so the range is that of the target type. Failures
// throw, so a returned optional always holds a value and FromText dereferences it unchecked.
template <class F>
std::optional<F> ParseFloating(const CheatValue& value, std::string_view text, FloatStyle style,
                               CheatValueKind kind) {
    const std::optional<std::string> cleaned = CleanFloating(text, style);
    if (!cleaned) {
        FailFormat(value, kind);
    }
    const std::string& clean = *cleaned;
    F result{};
    auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), result);
    if (error == std::errc::result_out_of_range) {
        if (TooLarge(clean)) {
            FailRange(value, kind);
        }
        // Too small a number becomes zero and keeps its sign, so "-1e-400" gives -0.0 for a
        // double.
        return clean[0] == '-' ? -F(0) : F(0);
    }
    if (error != std::errc() || end != clean.data() + clean.size()) {
        FailFormat(value, kind);
    }
    return result;
}

// ---- Numeric kinds ----

bool IsWholeKind(CheatValueKind kind) {
    // Relies on the whole-number kinds standing together in the enum, from SByte to UInt64; a kind
    // placed between them would count as whole.
    return kind >= CheatValueKind::SByte && kind <= CheatValueKind::UInt64;
}

// This is 2^96 - 1. It bounds the magnitude for both signs.
constexpr long double DecimalMax = 79228162514264337593543950335.0L;

template <class T>
CheatValue FromWholeAs(const Whole& whole, const CheatValue& source, CheatValueKind kind) {
    if constexpr (std::is_signed_v<T>) {
        // A signed type reaches one further below zero than above it: for int8_t the limit is 127
        // for a positive and 128 for a negative magnitude, so -128 fits and 128 does not.
        const uint64_t limit = whole.negative ? static_cast<uint64_t>(std::numeric_limits<T>::max()) + 1
                                              : static_cast<uint64_t>(std::numeric_limits<T>::max());
        if (whole.magnitude > limit) {
            FailRange(source, kind);
        }
        if (whole.negative) {
            // Two's complement negation of the magnitude, without overflow.
            return CheatValue(static_cast<T>(static_cast<int64_t>(~whole.magnitude + 1)));
        }
        return CheatValue(static_cast<T>(whole.magnitude));
    } else {
        // Negative zero is let through, so the text "-0" converts to an unsigned 0.
        if ((whole.negative && whole.magnitude != 0) || whole.magnitude > std::numeric_limits<T>::max()) {
            FailRange(source, kind);
        }
        return CheatValue(static_cast<T>(whole.magnitude));
    }
}

CheatValue FromWhole(const Whole& whole, const CheatValue& source, CheatValueKind kind) {
    // Used only by the floating kinds below; the whole kinds work on the exact magnitude instead.
    const long double signedValue = whole.negative ? -static_cast<long double>(whole.magnitude)
                                                   : static_cast<long double>(whole.magnitude);
    switch (kind) {
        case CheatValueKind::Boolean:
            return CheatValue(whole.magnitude != 0);
        case CheatValueKind::Char:
            // Characters are treated as codes 0 to 255, whether or not char is signed on the
            // platform: 200 is accepted, 256 and -1 are not.
            if (whole.negative || whole.magnitude > std::numeric_limits<unsigned char>::max()) {
                FailRange(source, kind);
            }
            return CheatValue(static_cast<char>(static_cast<unsigned char>(whole.magnitude)));
        case CheatValueKind::SByte:
            return FromWholeAs<int8_t>(whole, source, kind);
        case CheatValueKind::Byte:
            return FromWholeAs<uint8_t>(whole, source, kind);
        case CheatValueKind::Int16:
            return FromWholeAs<int16_t>(whole, source, kind);
        case CheatValueKind::UInt16:
            return FromWholeAs<uint16_t>(whole, source, kind);
        case CheatValueKind::Int32:
            return FromWholeAs<int32_t>(whole, source, kind);
        case CheatValueKind::UInt32:
            return FromWholeAs<uint32_t>(whole, source, kind);
        case CheatValueKind::Int64:
            return FromWholeAs<int64_t>(whole, source, kind);
        case CheatValueKind::UInt64:
            return FromWholeAs<uint64_t>(whole, source, kind);
        case CheatValueKind::Single:
            return CheatValue(static_cast<float>(signedValue));
        case CheatValueKind::Double:
            return CheatValue(static_cast<double>(signedValue));
        case CheatValueKind::Decimal:
            // Needs no check against DecimalMax, because a 64-bit magnitude stays below about
            // 1.8e19.
            return CheatValue(signedValue);
        case CheatValueKind::String:
        case CheatValueKind::Object:
            break;
    }
    FailCast(source, kind);
}

// Converts a floating value of any kind. Overflow into Single or Double gives an infinity, while
// overflow into Decimal or a whole kind throws.
CheatValue FromFloating(long double value, const CheatValue& source, CheatValueKind kind) {
    if (kind == CheatValueKind::Boolean) {
        return CheatValue(value != 0);  // NaN is not zero
    }
    if (kind == CheatValueKind::Single) {
        // Casting a finite value outside the target's range is undefined in C++, so the infinity
        // is chosen by hand. A Double of 1e300 thus becomes infinity as Single, whereas the text
        // "1e300" fails with a range error in ParseFloating.
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
            return CheatValue(value < 0 ? -std::numeric_limits<float>::infinity()
                                        : std::numeric_limits<float>::infinity());
        }
        return CheatValue(static_cast<float>(value));
    }
    if (kind == CheatValueKind::Double) {
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<double>::max()) {
            return CheatValue(value < 0 ? -std::numeric_limits<double>::infinity()
                                        : std::numeric_limits<double>::infinity());
        }
        return CheatValue(static_cast<double>(value));
    }
    if (kind == CheatValueKind::Decimal) {
        // Written as a negated <= so that NaN, for which every comparison is false, is refused
        // together with infinities.
        if (!(std::fabs(value) <= DecimalMax)) {
            FailRange(source, kind);
        }
        return CheatValue(value);
    }
    if (!IsWholeKind(kind)) {
        FailCast(source, kind);
    }
    // So 2.5 becomes 2 and 3.5 becomes 4.
    const long double rounded = std::nearbyint(value);  // ties to even in the default rounding mode
    // Refuses NaN, infinities and huge values before the cast to uint64_t, which would be
    // undefined for them. The target's own limits are applied afterwards by FromWhole.
    if (!(std::fabs(rounded) <= static_cast<long double>(std::numeric_limits<uint64_t>::max()))) {
        FailRange(source, kind);
    }
    // -0.4 rounds to -0.0, which is not below zero, so it counts as a plain 0 and fits unsigned
    // kinds too.
    Whole whole{rounded < 0, static_cast<uint64_t>(std::fabs(rounded))};
    return FromWhole(whole, source, kind);
}

// The value as a whole number, when it is a boolean or a whole kind.
std::optional<Whole> AsWhole(const CheatValue& value) {
    return std::visit(
        [](const auto& v) -> std::optional<Whole> {
            using V = std::decay_t<decltype(v)>;
            // bool and char are tested before the general case, as std::is_integral_v is true for
            // them as well.
            if constexpr (std::is_same_v<V, bool>) {
                return Whole{false, v ? 1u : 0u};
            } else if constexpr (std::is_same_v<V, char>) {
                // Going through unsigned char keeps codes above 127 positive where char is signed.
                return Whole{false, static_cast<unsigned char>(v)};
            } else if constexpr (std::is_integral_v<V>) {
                if constexpr (std::is_signed_v<V>) {
                    // Negating the smallest int64_t directly would overflow. Adding 1 first avoids
                    // that: for -128 it computes -(-127) = 127, then adds 1 to get 128.
                    return Whole{v < 0, v < 0 ? static_cast<uint64_t>(-(static_cast<int64_t>(v) + 1)) + 1
                                              : static_cast<uint64_t>(v)};
                } else {
                    return Whole{false, static_cast<uint64_t>(v)};
                }
            } else {
                return std::nullopt;
            }
        },
        value.Stored());
}

// Widening float and double to long double loses nothing, so FromFloating can serve all three
// kinds.
std::optional<long double> AsFloating(const CheatValue& value) {
    if (const auto* f = value.TryGet<float>()) {
        return *f;
    }
    if (const auto* d = value.TryGet<double>()) {
        return *d;
    }
    if (const auto* m = value.TryGet<long double>()) {
        return *m;
    }
    return std::nullopt;
}

// Parses a text for the target kind. The caller has already dealt with String, None and Object.
CheatValue FromText(const CheatValue& value, const std::string& text, CheatValueKind kind) {
    switch (kind) {
        case CheatValueKind::Boolean: {
            std::string_view trimmed = Trim(text);
            // Null characters at the end are dropped after the white space, so "true" followed by
            // them is still accepted.
            while (!trimmed.empty() && trimmed.back() == '\0') {
                trimmed.remove_suffix(1);
            }
            if (EqualsIgnoringCase(trimmed, engine::ToText(true))) {
                return CheatValue(true);
            }
            if (EqualsIgnoringCase(trimmed, engine::ToText(false))) {
                return CheatValue(false);
            }
            FailFormat(value, kind);
        }
        case CheatValueKind::Char:
            // The text is not trimmed, so a single space is a valid character, while an empty text
            // or " a" is a format failure.
            if (text.size() != 1) {
                FailFormat(value, kind);
            }
            return CheatValue(text[0]);
        case CheatValueKind::Single:
            return CheatValue(*ParseFloating<float>(value, text, FloatStyle::Float, kind));
        case CheatValueKind::Double:
            return CheatValue(*ParseFloating<double>(value, text, FloatStyle::Float, kind));
        case CheatValueKind::Decimal: {
            long double parsed = *ParseFloating<long double>(value, text, FloatStyle::Number, kind);
            // long double may reach far beyond DecimalMax, so a text that parsed can still be out
            // of range here.
            if (!(std::fabs(parsed) <= DecimalMax)) {
                FailRange(value, kind);
            }
            return CheatValue(parsed);
        }
        default:
            break;
    }
    if (!IsWholeKind(kind)) {
        FailCast(value, kind);
    }
    // Whole kinds parse strictly: "3.7" is a format failure here, although a Double of 3.7 would
    // convert to 4.
    WholeParse parsed = ParseWhole(text);
    if (!parsed.value) {
        if (parsed.failure == ParseFailure::Range) {
            FailRange(value, kind);
        }
        FailFormat(value, kind);
    }
    return FromWhole(*parsed.value, value, kind);
}

}  // namespace

// The order of the tests matters: Object takes anything unchanged, even none; none is then settled
// before its kind is read; equal kinds return early; and texts are parsed before the numeric
// paths, which expect a number, boolean or character.
CheatValue ConvertCheatValue(const CheatValue& value, CheatValueKind kind) {
    if (kind == CheatValueKind::Object) {
        return value;
    }
    if (value.IsNone()) {
        // None stays none for a String target instead of becoming an empty text; other kinds
        // refuse it.
        if (kind == CheatValueKind::String) {
            return value;
        }
        FailCast(value, kind);
    }
    const CheatValueKind from = value.Kind();
    const bool primitive = from != CheatValueKind::Object;
    if (from == kind && primitive) {
        return value;
    }
    if (!primitive) {
        FailCast(value, kind);
    }
    if (kind == CheatValueKind::String) {
        return CheatValue(value.Text());
    }
    if (const auto* text = value.TryGet<std::string>()) {
        return FromText(value, *text, kind);
    }
    // Characters convert to and from whole numbers only.
    if ((from == CheatValueKind::Char && !IsWholeKind(kind)) ||
        (kind == CheatValueKind::Char && !IsWholeKind(from))) {
        FailCast(value, kind);
    }
    // Tried before AsWhole, which has no answer for floating values. Booleans, characters and
    // whole numbers give nothing here and go on to the exact path below, so a large 64-bit number
    // is not rounded on its way to another whole kind.
    if (auto floating = AsFloating(value)) {
        return FromFloating(*floating, value, kind);
    }
    if (auto whole = AsWhole(value)) {
        return FromWhole(*whole, value, kind);
    }
    FailCast(value, kind);
}

}  // namespace cheats
