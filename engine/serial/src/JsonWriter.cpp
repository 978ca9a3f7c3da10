/*
 * Builds JSON text by appending to one string, with a stack of open objects and arrays that
 * decides where commas go. Each value, including a nested container, first passes through
 * BeforeValue; inside an object, Key writes the comma instead and marks that a value is due. Keys
 * and string values share AppendQuoted, and both floating-point types share FloatingText.
 */
#include "serial/JsonWriter.h"

#include <cassert>
#include <charconv>
#include <cmath>

#include "core/TextForm.h"
#include "core/Utf8.h"

namespace engine {

namespace {
constexpr char HexDigits[] = "0123456789abcdef";

void AppendUnicodeEscape(std::string& out, uint32_t code) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += HexDigits[(code >> shift) & 0xF];
    }
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    size_t i = 0;
    while (i < text.size()) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the ASCII test
        // without this cast.
        const auto c = static_cast<uint8_t>(text[i]);
        if (c < 0x80) {
            switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    if (c < 0x20) {
                        AppendUnicodeEscape(out, c);
                    } else {
                        out += static_cast<char>(c);
                    }
            }
            ++i;
            continue;
        }
        const utf8::Character character = utf8::Next(text, i);
        // U+0085, U+2028, U+2029: line separators that some JavaScript
        // readers take for line ends.
        const bool lineSeparator =
            character.code == 0x85 || character.code == 0x2028 || character.code == 0x2029;
        // Validity is tested before the separators, so a bad sequence becomes U+FFFD whatever its
        // code holds. Valid characters are copied as their original bytes.
        if (!character.valid) {
            utf8::Append(out, utf8::Replacement);
        } else if (lineSeparator) {
            AppendUnicodeEscape(out, character.code);
        } else {
            out.append(text.substr(i, character.length));
        }
        i += character.length;
    }
    out += '"';
}

// Works on T itself because widening a float first would lengthen its text: 0.1f would come out as
// 0.10000000149011612. The non-finite names carry their own quotes, as JSON has no literals for
// them.
template <class T>
std::string FloatingText(T value) {
    if (std::isnan(value)) {
        return "\"NaN\"";
    }
    if (std::isinf(value)) {
        return value < 0 ? "\"-Infinity\"" : "\"Infinity\"";
    }
    std::string text = ToRoundTripText(value);
    if (text.find_first_of(".E") == std::string::npos) {
        text += ".0";
    }
    return text;
}
}  // namespace

std::string JsonFloatText(float value) {
    return FloatingText(value);
}
std::string JsonDoubleText(double value) {
    return FloatingText(value);
}

// In an array the first value only clears empty and each later one gets a comma first, giving
// [1,2]. In an object the value uses up the pending key and adds no comma, since Key has already
// placed it.
void JsonWriter::BeforeValue() {
    if (_levels.empty()) {
        assert(_out.empty() && "JsonWriter: only one top-level value");
        return;
    }
    Level& level = _levels.back();
    if (level.scope == Scope::Object) {
        assert(level.keyWritten && "JsonWriter: a value inside an object needs a Key first");
        level.keyWritten = false;
        return;
    }
    if (!level.empty) {
        _out += ',';
    }
    level.empty = false;
}

void JsonWriter::BeginObject() {
    BeforeValue();
    _out += '{';
    // Pushed only after BeforeValue has run, so that the object counts as a value of the enclosing
    // level and its own level starts empty.
    _levels.push_back({Scope::Object});
}

void JsonWriter::EndObject() {
    assert(!_levels.empty() && _levels.back().scope == Scope::Object && !_levels.back().keyWritten &&
           "JsonWriter: EndObject without a matching BeginObject, or a key without value");
    _levels.pop_back();
    _out += '}';
}

void JsonWriter::BeginArray() {
    BeforeValue();
    _out += '[';
    _levels.push_back({Scope::Array});
}

void JsonWriter::EndArray() {
    assert(!_levels.empty() && _levels.back().scope == Scope::Array &&
           "JsonWriter: EndArray without a matching BeginArray");
    _levels.pop_back();
    _out += ']';
}

void JsonWriter::Key(std::string_view name) {
    assert(!_levels.empty() && _levels.back().scope == Scope::Object && !_levels.back().keyWritten &&
           "JsonWriter: Key outside an object, or two keys in a row");
    // For {"a":1,"b":2} the first Key finds the level empty and writes "a":, the second writes the
    // comma before "b":. Until a value clears keyWritten, another Key or EndObject fails its
    // assertion.
    Level& level = _levels.back();
    if (!level.empty) {
        _out += ',';
    }
    level.empty = false;
    level.keyWritten = true;
    AppendQuoted(_out, name);
    _out += ':';
}

void JsonWriter::Null() {
    BeforeValue();
    _out += "null";
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    _out += value ? "true" : "false";
}

void JsonWriter::Integer(int64_t value) {
    BeforeValue();
    // The longest int64_t text, -9223372036854775808, has 20 characters. to_chars adds no
    // terminator, so the end comes from result.ptr.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    _out.append(buffer, result.ptr);
}

void JsonWriter::Unsigned(uint64_t value) {
    BeforeValue();
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    _out.append(buffer, result.ptr);
}

void JsonWriter::Float(float value) {
    BeforeValue();
    _out += FloatingText(value);
}

void JsonWriter::Double(double value) {
    BeforeValue();
    _out += FloatingText(value);
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendQuoted(_out, value);
}

}  // namespace engine
