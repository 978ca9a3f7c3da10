#pragma once
// Writing values to the save file's JSON text and reading them back.
//
// Supported values: bool, integers, enumerations (written as their numbers,
// read from numbers or member names), float and double, std::string,
// std::vector<T> (a JSON array), std::optional<T> (null when empty) and
// records that list their fields (serial/JsonRecord.h). Writing is compact
// and in field order (serial/JsonWriter.h). Reading ignores members a record
// does not have and leaves the ones the text lacks at their defaults.
//
// Explicit mode writes a first member "$type" into every object and writes
// every array as {"$type": ..., "$values": [...]}; reading in explicit mode
// accepts an object only when its "$type" (if given) names the expected type,
// so nothing but the expected types is ever made.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/EnumName.h"
#include "core/TypeName.h"
#include "serial/JsonRecord.h"
#include "serial/JsonWriter.h"

namespace engine {

struct JsonOptions {
    bool isExplicit = false;
};

// Text that is not JSON, or a value of the wrong kind for the type read.
// what() is "path: reason", the path naming the member ("levels[2].type").
class JsonReadError : public std::runtime_error {
  public:
    explicit JsonReadError(const std::string& reason, std::string path = {})
        : std::runtime_error(path.empty() ? reason : path + ": " + reason),
          _reason(reason),
          _path(std::move(path)) {}
    const std::string& Reason() const { return _reason; }
    const std::string& Path() const { return _path; }

  private:
    std::string _reason;
    std::string _path;
};

template <class T>
std::string WriteJson(const T& value, const JsonOptions& options = {});

// Reads text into value. False, with the reason in *error, for text that is
// not JSON or holds a value of the wrong kind; value may then be partly set.
template <class T>
bool ReadJson(std::string_view text, T& value, const JsonOptions& options = {}, std::string* error = nullptr);

// Parses JSON text; throws JsonReadError (also for nesting deeper than 256).
nlohmann::json ParseJson(std::string_view text);

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

int64_t ReadInteger(const nlohmann::json& json, int64_t minimum, int64_t maximum);
uint64_t ReadUnsigned(const nlohmann::json& json, uint64_t maximum);
double ReadNumber(const nlohmann::json& json);
float NarrowToFloat(double value);
bool ReadBool(const nlohmann::json& json);
std::string ReadString(const nlohmann::json& json);
// Checks an explicit-mode object's "$type" against the expected name.
void CheckExplicitType(const nlohmann::json& object, std::string_view expected);
// The elements of an array, plain or explicit ({"$type", "$values"}).
const nlohmann::json& ArrayElements(const nlohmann::json& json, std::string_view expected, bool isExplicit);
std::string KindName(const nlohmann::json& json);
[[noreturn]] void Rethrow(std::string_view where, const JsonReadError& error);
}  // namespace detail

// The type name written in explicit mode.
template <class T>
std::string JsonTypeName() {
    if constexpr (detail::IsVector<T>::value) {
        return JsonTypeName<typename T::value_type>() + "[]";
    } else if constexpr (detail::IsOptional<T>::value) {
        return JsonTypeName<typename T::value_type>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "string";
    } else {
        return TypeName<T>();
    }
}

template <class T>
void WriteJsonValue(JsonWriter& writer, const T& value, const JsonOptions& options) {
    if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if constexpr (std::is_signed_v<U>) {
            writer.Integer(static_cast<int64_t>(value));
        } else {
            writer.Unsigned(static_cast<uint64_t>(value));
        }
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>) {
            writer.Integer(value);
        } else {
            writer.Unsigned(value);
        }
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.Double(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.String(value);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (value) {
            WriteJsonValue<typename T::value_type>(writer, *value, options);
        } else {
            writer.Null();
        }
    } else if constexpr (detail::IsVector<T>::value) {
        if (options.isExplicit) {
            writer.BeginObject();
            writer.Key("$type");
            writer.String(JsonTypeName<T>());
            writer.Key("$values");
        }
        writer.BeginArray();
        for (const auto& element : value) {
            WriteJsonValue<typename T::value_type>(writer, element, options);
        }
        writer.EndArray();
        if (options.isExplicit) {
            writer.EndObject();
        }
    } else if constexpr (SavedRecord<T>) {
        writer.BeginObject();
        if (options.isExplicit) {
            writer.Key("$type");
            writer.String(JsonTypeName<T>());
        }
        std::apply(
            [&](const auto&... field) {
                ((writer.Key(field.name), WriteJsonValue(writer, value.*(field.member), options)), ...);
            },
            T::SavedFields());
        writer.EndObject();
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type: list its fields with SavedFields()");
    }
}

// Throws JsonReadError for a value of the wrong kind.
template <class T>
void ReadJsonValue(const nlohmann::json& json, T& value, const JsonOptions& options) {
    if constexpr (std::is_same_v<T, bool>) {
        value = detail::ReadBool(json);
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if (json.is_string()) {
            if (auto member = EnumFromName<T>(json.get_ref<const std::string&>())) {
                value = *member;
                return;
            }
            throw JsonReadError("no member " + json.get<std::string>() + " in " + TypeName<T>());
        }
        if constexpr (std::is_signed_v<U>) {
            value = static_cast<T>(
                detail::ReadInteger(json, std::numeric_limits<U>::min(), std::numeric_limits<U>::max()));
        } else {
            value = static_cast<T>(detail::ReadUnsigned(json, std::numeric_limits<U>::max()));
        }
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>) {
            value = static_cast<T>(
                detail::ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else {
            value = static_cast<T>(detail::ReadUnsigned(json, std::numeric_limits<T>::max()));
        }
    } else if constexpr (std::is_same_v<T, float>) {
        value = detail::NarrowToFloat(detail::ReadNumber(json));
    } else if constexpr (std::is_same_v<T, double>) {
        value = detail::ReadNumber(json);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.is_null() ? std::string() : detail::ReadString(json);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            value.emplace();
            ReadJsonValue(json, *value, options);
        }
    } else if constexpr (detail::IsVector<T>::value) {
        value.clear();
        if (json.is_null()) {
            return;
        }
        const nlohmann::json& elements = detail::ArrayElements(json, JsonTypeName<T>(), options.isExplicit);
        value.reserve(elements.size());
        for (size_t i = 0; i < elements.size(); ++i) {
            typename T::value_type element{};
            try {
                ReadJsonValue(elements[i], element, options);
            } catch (const JsonReadError& error) {
                detail::Rethrow("[" + std::to_string(i) + "]", error);
            }
            value.push_back(std::move(element));
        }
    } else if constexpr (SavedRecord<T>) {
        if (json.is_null()) {
            return;
        }
        if (!json.is_object()) {
            throw JsonReadError("expected an object, found " + detail::KindName(json));
        }
        if (options.isExplicit) {
            detail::CheckExplicitType(json, JsonTypeName<T>());
        }
        std::apply(
            [&](const auto&... field) {
                const auto readOne = [&](const auto& one) {
                    auto found = json.find(one.name);
                    if (found == json.end()) {
                        return;
                    }
                    try {
                        ReadJsonValue(*found, value.*(one.member), options);
                    } catch (const JsonReadError& error) {
                        detail::Rethrow(one.name, error);
                    }
                };
                (readOne(field), ...);
            },
            T::SavedFields());
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type: list its fields with SavedFields()");
    }
}

template <class T>
std::string WriteJson(const T& value, const JsonOptions& options) {
    JsonWriter writer;
    WriteJsonValue(writer, value, options);
    return writer.Take();
}

template <class T>
bool ReadJson(std::string_view text, T& value, const JsonOptions& options, std::string* error) {
    try {
        ReadJsonValue(ParseJson(text), value, options);
        return true;
    } catch (const JsonReadError& failure) {
        if (error != nullptr) {
            *error = failure.what();
        }
        return false;
    }
}

}  // namespace engine
