/*
 * Turns JSON text into an nlohmann document and reads single values out of its nodes, reporting
 * bad input as JsonReadError. ParseJson comes first; the functions in detail then take one node
 * each and return its value or throw, without substituting a default. A caller that catches such
 * an error passes it to Rethrow, which puts the caller's own place in front of the path.
 */
#include <cfloat>
#include <charconv>
#include <cmath>

#include "serial/Json.h"

namespace engine {

namespace {
constexpr int MaximumDepth = 256;

// Nesting depth outside strings, so that hostile text cannot make the
// document so deep that freeing it exhausts the stack.
bool NestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so the quote in \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaximumDepth) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            // A stray closing bracket can take depth below zero, but the parser rejects the text
            // at that bracket.
            --depth;
        }
    }
    return false;
}

// Apart from the three exact names, from_chars must consume the whole text: "1.5" gives 1.5, while
// "1.5x", " 1.5" and the overflowing "1e999" give nullopt.
std::optional<double> NumberFromText(const std::string& text) {
    if (text == "NaN") {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (text == "Infinity") {
        return std::numeric_limits<double>::infinity();
    }
    if (text == "-Infinity") {
        return -std::numeric_limits<double>::infinity();
    }
    double value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}
}  // namespace

nlohmann::json ParseJson(std::string_view text) {
    if (NestedTooDeeply(text)) {
        throw JsonReadError("nested more than " + std::to_string(MaximumDepth) + " levels deep");
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        throw JsonReadError(error.what());
    }
}

namespace detail {

std::string KindName(const nlohmann::json& json) {
    return json.type_name();
}

// Never returns. A dot goes before a member name but not before an index: where "items" with path
// "x" gives "items.x", with "[3].x" it gives "items[3].x".
void Rethrow(std::string_view where, const JsonReadError& error) {
    std::string path(where);
    if (!error.Path().empty() && error.Path().front() != '[') {
        path += '.';
    }
    throw JsonReadError(error.Reason(), path + error.Path());
}

// The library stores non-negative integers from text as unsigned, and is_number_integer is true
// for those too, hence the explicit exclusion. A number that fails its branch's test, such as 5.5,
// falls through to the shared range error.
int64_t ReadInteger(const nlohmann::json& json, int64_t minimum, int64_t maximum) {
    if (json.is_number_integer() && !json.is_number_unsigned()) {
        const auto value = json.get<int64_t>();
        if (value >= minimum && value <= maximum) {
            return value;
        }
    } else if (json.is_number_unsigned()) {
        const auto value = json.get<uint64_t>();
        // A negative maximum is ruled out before the cast, which would turn -1 into the largest
        // uint64_t.
        if (maximum >= 0 && value <= static_cast<uint64_t>(maximum)) {
            return static_cast<int64_t>(value);
        }
    } else if (json.is_number_float()) {
        const double value = json.get<double>();
        // Only whole numbers in range; the bounds are compared as doubles
        // before any conversion, which would be undefined out of range.
        if (std::isfinite(value) && value == std::trunc(value) && value >= static_cast<double>(minimum) &&
            value < -static_cast<double>(minimum) && value <= static_cast<double>(maximum)) {
            return static_cast<int64_t>(value);
        }
    } else {
        throw JsonReadError("expected an integer, found " + KindName(json));
    }
    throw JsonReadError("integer " + json.dump() + " is out of range");
}

uint64_t ReadUnsigned(const nlohmann::json& json, uint64_t maximum) {
    if (json.is_number_unsigned()) {
        const auto value = json.get<uint64_t>();
        if (value <= maximum) {
            return value;
        }
    } else if (json.is_number_integer()) {
        // A negative number.
    } else if (json.is_number_float()) {
        const double value = json.get<double>();
        // Integer text too large for uint64_t arrives as a double: 18446744073709551616 is 2^64
        // and fails the strict test. The cast comes last, when the value is known to fit.
        if (std::isfinite(value) && value == std::trunc(value) && value >= 0 &&
            value < 18446744073709551616.0 && static_cast<uint64_t>(value) <= maximum) {
            return static_cast<uint64_t>(value);
        }
    } else {
        throw JsonReadError("expected an integer, found " + KindName(json));
    }
    throw JsonReadError("integer " + json.dump() + " is out of range");
}

// Strings are taken because the writer quotes NaN and the infinities; quoted numbers such as "1.5"
// pass as well.
double ReadNumber(const nlohmann::json& json) {
    if (json.is_number()) {
        return json.get<double>();
    }
    if (json.is_string()) {
        if (auto value = NumberFromText(json.get_ref<const std::string&>())) {
            return *value;
        }
        throw JsonReadError("\"" + json.get<std::string>() + "\" is not a number");
    }
    throw JsonReadError("expected a number, found " + KindName(json));
}

float NarrowToFloat(double value) {
    // Out of range the conversion is undefined: round as the hardware would,
    // to the largest float or to infinity.
    constexpr double HalfStepAboveMax = static_cast<double>(FLT_MAX) + 0x1p103;
    // FLT_MAX is 2^128 - 2^104, so HalfStepAboveMax is 2^128 - 2^103, midway to the next step.
    // Smaller magnitudes become FLT_MAX; from the midpoint on, as with 1e39, they become infinity.
    // NaN and infinities skip this branch and convert directly.
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(FLT_MAX)) {
        const float limit =
            std::fabs(value) >= HalfStepAboveMax ? std::numeric_limits<float>::infinity() : FLT_MAX;
        return value < 0 ? -limit : limit;
    }
    return static_cast<float>(value);
}

bool ReadBool(const nlohmann::json& json) {
    if (!json.is_boolean()) {
        throw JsonReadError("expected true or false, found " + KindName(json));
    }
    return json.get<bool>();
}

std::string ReadString(const nlohmann::json& json) {
    if (!json.is_string()) {
        throw JsonReadError("expected a string, found " + KindName(json));
    }
    return json.get<std::string>();
}

// A missing "$type" is accepted. The is_string test must precede get_ref, which throws the
// library's own exception for another kind.
void CheckExplicitType(const nlohmann::json& object, std::string_view expected) {
    auto found = object.find("$type");
    if (found == object.end()) {
        return;
    }
    if (!found->is_string() || found->get_ref<const std::string&>() != expected) {
        throw JsonReadError("type " + found->dump() + " is not the expected " + std::string(expected));
    }
}

// The result refers into json, which must outlive its use. A bare array is accepted whatever
// isExplicit says; the object form with "$values" needs it set, and its type is checked first.
const nlohmann::json& ArrayElements(const nlohmann::json& json, std::string_view expected, bool isExplicit) {
    if (json.is_array()) {
        return json;
    }
    if (isExplicit && json.is_object()) {
        CheckExplicitType(json, expected);
        auto values = json.find("$values");
        if (values != json.end() && values->is_array()) {
            return *values;
        }
        throw JsonReadError("expected \"$values\" with the elements of " + std::string(expected));
    }
    throw JsonReadError("expected an array, found " + KindName(json));
}

}  // namespace detail
}  // namespace engine
