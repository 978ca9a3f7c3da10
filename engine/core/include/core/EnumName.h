/*
 * Turns enumerators into text and back at run time from one table per enum, built at compile time.
 * Each value in the range instantiates a function whose compiler-written signature spells that
 * value, and the name is cut out of it. Both lookups share the table, where index 0 stands for the
 * range's min.
 */
#pragma once
// Enum member names without a hand-written table, for enumerators in
// EnumRange<E> (default -16..127). Values outside the range or without a
// member read as their number.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// A specialization for an enum must come before the first lookup that uses it; a wider range costs
// one instantiation per value.
template <class E>
struct EnumRange {
    static constexpr int min = -16;
    static constexpr int max = 127;
};

namespace detail {
template <auto V>
constexpr std::string_view RawEnumValue() {
    return __PRETTY_FUNCTION__;
}
// "" when the pretty text names no member.
constexpr std::string_view EnumMemberFromPretty(std::string_view pretty) {
    size_t at = pretty.find("V = ");
    if (at == std::string_view::npos) {
        return {};
    }
    std::string_view value = pretty.substr(at + 4);
    // "Color::Red; ..." or "Color::Red]" is cut to "Color::Red", and the scope is dropped below to
    // leave "Red".
    value = value.substr(0, value.find_first_of(";]"));
    if (value.empty() || value[0] == '(') {
        return {};  // "(Type)5": no member of that value
    }
    size_t colon = value.rfind("::");
    return colon == std::string_view::npos ? value : value.substr(colon + 2);
}
template <class E, int... I>
constexpr auto EnumNameTable(std::integer_sequence<int, I...>) {
    return std::array<std::string_view, sizeof...(I)>{
        EnumMemberFromPretty(RawEnumValue<static_cast<E>(EnumRange<E>::min + I)>())...};
}
template <class E>
inline constexpr auto EnumNames =
    EnumNameTable<E>(std::make_integer_sequence<int, EnumRange<E>::max - EnumRange<E>::min + 1>{});
}  // namespace detail

template <class E>
requires std::is_enum_v<E> std::string EnumName(E value) {
    const auto number = static_cast<long long>(value);
    if (number >= EnumRange<E>::min && number <= EnumRange<E>::max) {
        // With the default min of -16, value 2 reads index 18.
        std::string_view name = detail::EnumNames<E>[static_cast<size_t>(number - EnumRange<E>::min)];
        if (!name.empty()) {
            return std::string(name);
        }
    }
    return std::to_string(number);
}

// Matches exactly, case included; number text such as "200" from EnumName gives nullopt.
template <class E>
requires std::is_enum_v<E> std::optional<E> EnumFromName(std::string_view name) {
    const auto& names = detail::EnumNames<E>;
    for (size_t i = 0; i < names.size(); ++i) {
        if (!names[i].empty() && names[i] == name) {
            return static_cast<E>(static_cast<int>(i) + EnumRange<E>::min);
        }
    }
    return std::nullopt;
}

}  // namespace engine
