#pragma once
// CheatValue: the dynamic value cheat methods take and return: none, a
// boolean, a character, a number of one of the numeric kinds, a text, a
// callback, a message record, a sequence of values, or a shared object.
//
// Storage by kind: Boolean bool, Char char, SByte int8_t, Byte uint8_t,
// Int16 int16_t, UInt16 uint16_t, Int32 int32_t, UInt32 uint32_t, Int64
// int64_t, UInt64 uint64_t, Single float, Double double, Decimal long double
// (C++ has no decimal type), String std::string. Callbacks, messages,
// sequences, objects and none are of kind Object.
//
// Text form: "True"/"False"; numbers in plain decimal notation, never
// scientific (single and double with the digits of the general .NET-style
// form, TextForm.h); characters and texts as they are; none as ""; other
// values as their dotted type name.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cheats/api/CheatCallback.h"
#include "cheats/api/CheatMessageData.h"
#include "cheats/api/CheatObject.h"
#include "cheats/api/CheatValueKind.h"

namespace cheats {

class CheatValue;
using CheatValueList = std::vector<CheatValue>;

class CheatValue {
  public:
    // Alternatives 1..14 are the kinds Boolean..String in kind order.
    using Storage = std::variant<std::monostate, bool, char, int8_t, uint8_t, int16_t, uint16_t, int32_t,
                                 uint32_t, int64_t, uint64_t, float, double, long double, std::string,
                                 CheatCallback, CheatMessageData, CheatValueList, CheatObject>;

    CheatValue() = default;
    CheatValue(bool value) : _storage(value) {}  // NOLINT: a value converts implicitly
    CheatValue(char value) : _storage(value) {}  // NOLINT
    CheatValue(signed char value) : _storage(static_cast<int8_t>(value)) {}           // NOLINT
    CheatValue(unsigned char value) : _storage(static_cast<uint8_t>(value)) {}        // NOLINT
    CheatValue(short value) : _storage(static_cast<int16_t>(value)) {}                // NOLINT
    CheatValue(unsigned short value) : _storage(static_cast<uint16_t>(value)) {}      // NOLINT
    CheatValue(int value) : _storage(static_cast<int32_t>(value)) {}                  // NOLINT
    CheatValue(unsigned value) : _storage(static_cast<uint32_t>(value)) {}            // NOLINT
    CheatValue(long value) : _storage(static_cast<int64_t>(value)) {}                 // NOLINT
    CheatValue(unsigned long value) : _storage(static_cast<uint64_t>(value)) {}       // NOLINT
    CheatValue(long long value) : _storage(static_cast<int64_t>(value)) {}            // NOLINT
    CheatValue(unsigned long long value) : _storage(static_cast<uint64_t>(value)) {}  // NOLINT
    CheatValue(float value) : _storage(value) {}                                      // NOLINT
    CheatValue(double value) : _storage(value) {}                                     // NOLINT
    CheatValue(long double value) : _storage(value) {}                                // NOLINT
    CheatValue(std::string value) : _storage(std::move(value)) {}                     // NOLINT
    CheatValue(std::string_view value) : _storage(std::string(value)) {}              // NOLINT
    CheatValue(const char* value) : _storage(std::string(value)) {}                   // NOLINT
    CheatValue(CheatCallback value) : _storage(std::move(value)) {}                   // NOLINT
    CheatValue(CheatMessageData value) : _storage(std::move(value)) {}                // NOLINT
    CheatValue(CheatValueList value) : _storage(std::move(value)) {}                  // NOLINT
    CheatValue(CheatObject value) : _storage(std::move(value)) {}                     // NOLINT

    bool IsNone() const { return std::holds_alternative<std::monostate>(_storage); }
    CheatValueKind Kind() const;
    // The stored alternative when it is an A, else null.
    template <class A>
    const A* TryGet() const {
        return std::get_if<A>(&_storage);
    }
    const Storage& Stored() const { return _storage; }
    std::string Text() const;

    friend bool operator==(const CheatValue& a, const CheatValue& b);

  private:
    Storage _storage;
};

}  // namespace cheats
