/*
 * Gives a dynamic value its kind, its text form and its equality, all worked out from the
 * alternative the storage variant holds. Kind() turns the alternative's index into an enum member,
 * so the variant and the enum must keep the same order; the assertions check this at three
 * positions. Text() visits the storage with TextOf, which sends long doubles through DecimalText.
 */
#include "cheats/api/CheatValue.h"

#include <cmath>
#include <cstdio>
#include <type_traits>

#include "core/TextForm.h"
#include "core/TypeName.h"

namespace cheats {

// Kind() and the binding's storage lookup rely on alternative kind + 1.
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<size_t>(CheatValueKind::Boolean) + 1,
                                                        CheatValue::Storage>,
                             bool>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<size_t>(CheatValueKind::Decimal) + 1,
                                                        CheatValue::Storage>,
                             long double>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<size_t>(CheatValueKind::String) + 1,
                                                        CheatValue::Storage>,
                             std::string>);

namespace {

// Plain notation, never scientific: about 18 significant digits, trailing
// zeros dropped.
std::string DecimalText(long double value) {
    // Infinity and NaN must leave here, because the digit count below converts a logarithm to int.
    if (!std::isfinite(value)) {
        return engine::ToText(static_cast<double>(value));
    }
    long double magnitude = std::fabs(value);
    // For 1234.5 the logarithm is about 3.09, giving 4 integer digits and so 14 after the point.
    // Magnitudes below 1, zero included, skip the logarithm and get 18.
    int integerDigits = magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 0;
    int fractionDigits = std::max(0, std::min(28, 18 - integerDigits));
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*Lf", fractionDigits, value);
    std::string text(buffer);
    // With no fraction digits there is no point in the text, and the zeros of a whole number such
    // as 1000 must stay. Otherwise "2.500" becomes "2.5", and "3.000" loses its zeros and then the
    // point.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    // A tiny negative such as -1e-20 rounds to zeros and is trimmed to "-0", so the sign is
    // dropped.
    return text == "-0" ? "0" : text;
}

// Each storage alternative has its own overload. This keeps char apart from int8_t: the character
// 'A' gives "A", while an int8_t of 65 gives "65".
struct TextOf {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool v) const { return engine::ToText(v); }
    std::string operator()(char v) const { return std::string(1, v); }
    std::string operator()(int8_t v) const { return std::to_string(v); }
    std::string operator()(uint8_t v) const { return std::to_string(v); }
    std::string operator()(int16_t v) const { return std::to_string(v); }
    std::string operator()(uint16_t v) const { return std::to_string(v); }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(uint32_t v) const { return std::to_string(v); }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    std::string operator()(uint64_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return engine::ToPlainText(v); }
    std::string operator()(double v) const { return engine::ToPlainText(v); }
    std::string operator()(long double v) const { return DecimalText(v); }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(const CheatCallback&) const { return engine::TypeName<CheatCallback>(); }
    std::string operator()(const CheatMessageData&) const { return engine::TypeName<CheatMessageData>(); }
    std::string operator()(const CheatValueList&) const { return engine::TypeName<CheatValueList>(); }
    std::string operator()(const CheatObject& v) const { return v.TypeName(); }
};

}  // namespace

CheatValueKind CheatValue::Kind() const {
    const size_t index = _storage.index();
    // An int32_t sits at index 7, and 7 - 1 is Int32. Index 0 (none) and those from 15 on
    // (callback, message, list, object) have no kind of their own and fall through to Object.
    if (index >= 1 && index <= 14) {
        return static_cast<CheatValueKind>(index - 1);
    }
    return CheatValueKind::Object;
}

std::string CheatValue::Text() const {
    return std::visit(TextOf{}, _storage);
}

bool operator==(const CheatValue& a, const CheatValue& b) {
    // Variants compare the alternative first, so an int32_t 1 and an int64_t 1 are unequal; no
    // numeric conversion takes place.
    return a._storage == b._storage;
}

}  // namespace cheats
