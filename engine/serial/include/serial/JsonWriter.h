#pragma once
// JsonWriter: compact JSON text in the save file's conventions. No blanks or
// line breaks; single-precision floats as their shortest round-trip text with
// ".0" added when it has neither a point nor an exponent (10000.0, 1.5E+15);
// not-a-number and infinities as the strings "NaN", "Infinity", "-Infinity";
// strings as UTF-8 with only quotes, backslashes, control characters and
// U+0085, U+2028, U+2029 escaped (bad UTF-8 becomes U+FFFD as core/Utf8.h
// says).
//
// The caller writes well-formed structure: Key only inside an object, one
// value after each key. A misuse fails an assertion.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonWriter {
  public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Integer(int64_t value);
    void Unsigned(uint64_t value);
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);

    const std::string& Text() const { return _out; }
    std::string Take() { return std::move(_out); }

  private:
    enum class Scope : uint8_t { Object, Array };
    struct Level {
        Scope scope;
        bool empty = true;
        bool keyWritten = false;
    };
    void BeforeValue();

    std::string _out;
    std::vector<Level> _levels;
};

// The float and double texts alone, as the writer emits them (unquoted for
// finite values).
std::string JsonFloatText(float value);
std::string JsonDoubleText(double value);

}  // namespace engine
