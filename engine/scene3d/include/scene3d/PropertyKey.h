#pragma once
// PropertyKey: a material property's name turned into a number once, so the
// drawing code reads properties every frame without comparing or hashing
// text. The number is the name's 64-bit FNV-1a hash: a key needs no table,
// and one made at compile time (`constexpr PropertyKey Tint{"tint"}`)
// costs nothing at run time. A material asserts that no two of its names
// share a key.

#include <cstdint>
#include <string_view>

namespace engine {

class PropertyKey {
  public:
    constexpr explicit PropertyKey(std::string_view name) : _value(Hash(name)) {}

    constexpr uint64_t Value() const { return _value; }
    friend constexpr bool operator==(PropertyKey a, PropertyKey b) = default;

  private:
    static constexpr uint64_t Hash(std::string_view name) {
        uint64_t hash = 14695981039346656037ull;
        for (const char c : name) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
        return hash;
    }

    uint64_t _value;
};

}  // namespace engine
