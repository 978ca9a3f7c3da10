/*
 * Turns the registry text into WindowsResources records, all or nothing. ReadWindowsResources
 * settles blank text, parse errors and the top-level shape, then hands each element to ReadRecord,
 * which checks the kinds of its members and looks type names up in the WindowTypeTable. A fault
 * inside a record travels up as a RecordError and ends as the error string of the result.
 */
#include "WindowsPackage/impl/WindowsResourcesReader.h"

#include <cctype>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/TextCompare.h"
#include "serial/Json.h"

namespace WindowsPackage {

namespace {

using Json = nlohmann::json;

using engine::EqualsIgnoringCase;

// Empty text counts as blank, since the loop then finds nothing. The four characters are JSON's
// own whitespace; anything else goes on to the parser.
bool IsBlank(std::string_view text) {
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            return false;
        }
    }
    return true;
}

// Outside text inside an error message, quoted and with control characters escaped.
std::string Quoted(const std::string& text) {
    // The replace handler substitutes invalid UTF-8; the default strict handler would throw while
    // the error message is being built.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Not derived from std::exception, so only a handler for this very type, as in
// ReadWindowsResources, catches it.
struct RecordError {
    std::string text;
};

// A string member, or none for null.
std::optional<std::string> ReadText(const Json& value, const std::string& where) {
    if (value.is_null()) {
        return std::nullopt;
    }
    if (!value.is_string()) {
        throw RecordError{where + ": expected a string, got " + value.type_name()};
    }
    return value.get<std::string>();
}

WindowsResources ReadRecord(const Json& element, const std::string& where, const WindowTypeTable& types) {
    if (element.is_null()) {
        throw RecordError{where + ": a record is null"};
    }
    if (!element.is_object()) {
        throw RecordError{where + ": expected an object, got " + element.type_name()};
    }
    WindowsResources record;
    // Unknown keys are skipped and missing ones leave the defaults. Keys that differ only in case
    // both match and the later one wins: nlohmann::json sorts its keys, so "name" overrides
    // "Name".
    for (const auto& [key, value] : element.items()) {
        if (EqualsIgnoringCase(key, "Name")) {
            record.Name = ReadText(value, where + ".Name").value_or("");
        } else if (EqualsIgnoringCase(key, "Type")) {
            std::optional<std::string> name = ReadText(value, where + ".Type");
            // A null type is accepted and gives a default WindowType, whereas a name the table
            // lacks is an error.
            if (!name) {
                record.Type = WindowType();
                continue;
            }
            std::optional<WindowType> type = types.Find(*name);
            if (!type) {
                throw RecordError{where + ".Type: no window class named " + Quoted(*name)};
            }
            record.Type = *type;
        } else if (EqualsIgnoringCase(key, "LoadOnStart")) {
            if (!value.is_boolean()) {
                throw RecordError{where + ".LoadOnStart: expected a boolean, got " + value.type_name()};
            }
            record.LoadOnStart = value.get<bool>();
        }
    }
    return record;
}

}  // namespace

WindowsResourcesRead ReadWindowsResources(std::string_view text, const WindowTypeTable& types) {
    WindowsResourcesRead read;
    if (IsBlank(text)) {
        read.ok = true;
        return read;
    }
    Json document;
    try {
        document = engine::ParseJson(text);
    } catch (const engine::JsonReadError& error) {
        read.error = error.what();
        return read;
    }
    if (document.is_null()) {
        read.ok = true;
        return read;
    }
    if (!document.is_array()) {
        read.error = std::string("expected an array of records, got ") + document.type_name();
        return read;
    }
    // Collected in a local, so that a fault in a later element leaves read.records empty.
    std::vector<WindowsResources> records;
    records.reserve(document.size());
    try {
        // The index becomes the prefix of the message: a number as the third record's name gives
        // "[2].Name: expected a string, got number".
        for (size_t i = 0; i < document.size(); ++i) {
            records.push_back(ReadRecord(document[i], "[" + std::to_string(i) + "]", types));
        }
    } catch (const RecordError& error) {
        read.error = error.text;
        return read;
    }
    read.ok = true;
    read.records = std::move(records);
    return read;
}

}  // namespace WindowsPackage
