#pragma once
// How C++ parameter and result types map onto cheat values, at compile time.
//
// Parameter kinds: bool Boolean; char Char; signed char SByte; unsigned char
// Byte; short Int16; unsigned short UInt16; int Int32; unsigned UInt32;
// long and long long Int64; their unsigned forms UInt64; float Single; double
// Double; long double Decimal; std::string and std::string_view String;
// anything else Object (CheatValue itself, CheatCallback, CheatMessageData,
// CheatValueList, CheatObject, std::function<void()>, or a type carried in a
// CheatObject).
//
// Results: void is none; the types above their kind; std::vector of any of
// them a CheatValueList; any other type a CheatObject holding a copy.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "cheats/api/CheatConversion.h"
#include "cheats/api/CheatValue.h"
#include "cheats/api/CheatValueKind.h"
#include "core/EnumName.h"
#include "core/TypeName.h"

namespace cheats {

template <class T>
struct CheatKindOf {
    static constexpr CheatValueKind value = CheatValueKind::Object;
};

#define GALLEON_CHEAT_KIND(TYPE, KIND)                                \
    template <>                                                       \
    struct CheatKindOf<TYPE> {                                        \
        static constexpr CheatValueKind value = CheatValueKind::KIND; \
    }
GALLEON_CHEAT_KIND(bool, Boolean);
GALLEON_CHEAT_KIND(char, Char);
GALLEON_CHEAT_KIND(signed char, SByte);
GALLEON_CHEAT_KIND(unsigned char, Byte);
GALLEON_CHEAT_KIND(short, Int16);
GALLEON_CHEAT_KIND(unsigned short, UInt16);
GALLEON_CHEAT_KIND(int, Int32);
GALLEON_CHEAT_KIND(unsigned, UInt32);
GALLEON_CHEAT_KIND(long, Int64);
GALLEON_CHEAT_KIND(unsigned long, UInt64);
GALLEON_CHEAT_KIND(long long, Int64);
GALLEON_CHEAT_KIND(unsigned long long, UInt64);
GALLEON_CHEAT_KIND(float, Single);
GALLEON_CHEAT_KIND(double, Double);
GALLEON_CHEAT_KIND(long double, Decimal);
GALLEON_CHEAT_KIND(std::string, String);
GALLEON_CHEAT_KIND(std::string_view, String);
#undef GALLEON_CHEAT_KIND

template <class T>
inline constexpr CheatValueKind CheatKindOfV = CheatKindOf<std::remove_cvref_t<T>>::value;

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

// The storage alternative of a non-Object kind.
template <CheatValueKind K>
using StorageOf = std::variant_alternative_t<static_cast<size_t>(K) + 1, CheatValue::Storage>;

template <class T>
inline constexpr bool IsDynamicObject = std::is_same_v<T, CheatValue> || std::is_same_v<T, CheatCallback> ||
                                        std::is_same_v<T, CheatMessageData> ||
                                        std::is_same_v<T, CheatValueList> || std::is_same_v<T, CheatObject>;

[[noreturn]] inline void FailUnpack(const CheatValue& value, const std::string& expected) {
    throw CheatArgumentError("Cannot pass a value of kind " + engine::EnumName(value.Kind()) + " (\"" +
                             value.Text() + "\") as " + expected);
}

}  // namespace detail

// The parameter value of type T from an argument already converted to T's
// kind; none gives T's default-constructed value. Throws CheatArgumentError.
template <class T>
T FromCheatValue(const CheatValue& value) {
    using U = std::remove_cvref_t<T>;
    constexpr CheatValueKind kind = CheatKindOfV<U>;
    if constexpr (std::is_same_v<U, CheatValue>) {
        return value;
    } else if (value.IsNone()) {
        if constexpr (std::is_default_constructible_v<U>) {
            return U{};
        } else {
            detail::FailUnpack(value, engine::TypeName<U>());
        }
    } else if constexpr (kind != CheatValueKind::Object) {
        if (const auto* stored = value.TryGet<detail::StorageOf<kind>>()) {
            return static_cast<U>(*stored);
        }
        detail::FailUnpack(value, engine::EnumName(kind));
    } else if constexpr (detail::IsDynamicObject<U>) {
        if (const auto* stored = value.TryGet<U>()) {
            return *stored;
        }
        detail::FailUnpack(value, engine::TypeName<U>());
    } else if constexpr (std::is_same_v<U, std::function<void()>>) {
        if (const auto* callback = value.TryGet<CheatCallback>()) {
            return [callback = *callback] { callback(); };
        }
        detail::FailUnpack(value, "a callback");
    } else {
        if (const auto* object = value.TryGet<CheatObject>()) {
            if (const U* typed = object->As<U>()) {
                return *typed;
            }
        }
        detail::FailUnpack(value, engine::TypeName<U>());
    }
}

// A method's result as a cheat value.
template <class R>
CheatValue ToCheatValue(R&& result) {
    using U = std::remove_cvref_t<R>;
    constexpr CheatValueKind kind = CheatKindOfV<U>;
    if constexpr (kind == CheatValueKind::String) {
        return CheatValue(std::string(result));
    } else if constexpr (kind != CheatValueKind::Object) {
        return CheatValue(static_cast<detail::StorageOf<kind>>(result));
    } else if constexpr (detail::IsDynamicObject<U>) {
        return CheatValue(std::forward<R>(result));
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        return CheatValue(std::string(result != nullptr ? result : ""));
    } else if constexpr (detail::IsVector<U>::value) {
        CheatValueList list;
        list.reserve(result.size());
        for (auto&& element : result) {
            list.push_back(ToCheatValue(element));
        }
        return CheatValue(std::move(list));
    } else {
        return CheatValue(CheatObject::Of(std::make_shared<U>(std::forward<R>(result))));
    }
}

// Whether a result type is a sequence of values (or may be one, for CheatValue).
template <class R>
inline constexpr bool IsCheatSequence =
    detail::IsVector<std::remove_cvref_t<R>>::value || std::is_same_v<std::remove_cvref_t<R>, CheatValue>;

}  // namespace cheats
