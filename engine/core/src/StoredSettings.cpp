/*
 * Keeps integer and string settings in memory and stores them as one JSON file. Each public method
 * first calls EnsureLoaded, so the file is read on first use and not at construction. Changes
 * reach the disk only through Save.
 */
#include "core/StoredSettings.h"

#include <nlohmann/json.hpp>

#include "core/AtomicFile.h"
#include "core/Log.h"

namespace engine {

StoredSettings::StoredSettings(std::filesystem::path file) : _file(std::move(file)) {}

void StoredSettings::EnsureLoaded() {
    if (_loaded) {
        return;
    }
    // Set before the attempt, so a missing or unreadable file is tried once and not on each
    // access.
    _loaded = true;
    std::error_code error;
    if (!std::filesystem::exists(_file, error)) {
        return;
    }
    // Settings are a few keys; a huge file is not ours.
    constexpr std::uintmax_t MaxSize = 1 << 20;
    BoundedRead read = ReadFileUpTo(_file, MaxSize);
    try {
        if (!read.content) {
            // Read failures join parse and type errors in the one handler below, which logs them
            // and leaves the defaults in place.
            throw std::runtime_error(read.error);
        }
        auto json = nlohmann::json::parse(*read.content);
        if (!json.is_object()) {
            throw std::runtime_error("not a JSON object");
        }
        // Filled on the side and moved in only when every value has the right type, so a bad entry
        // halfway through doesn't leave half of the settings loaded.
        std::map<std::string, int, std::less<>> ints;
        std::map<std::string, std::string, std::less<>> strings;
        const nlohmann::json intValues = json.value("ints", nlohmann::json::object());
        const nlohmann::json stringValues = json.value("strings", nlohmann::json::object());
        for (const auto& [key, value] : intValues.items()) {
            ints[key] = value.get<int>();
        }
        for (const auto& [key, value] : stringValues.items()) {
            strings[key] = value.get<std::string>();
        }
        _ints = std::move(ints);
        _strings = std::move(strings);
    } catch (const std::exception& e) {
        Log::Error("Stored settings " + _file.string() + " are unreadable (" + e.what() +
                   "); using defaults");
        KeepAside(_file);
    }
}

int StoredSettings::GetInt(std::string_view key, int defaultValue) {
    EnsureLoaded();
    auto it = _ints.find(key);
    return it == _ints.end() ? defaultValue : it->second;
}

void StoredSettings::SetInt(std::string_view key, int value) {
    EnsureLoaded();
    // A key set here holds one type at a time: storing 5 under a key that held "a" removes the
    // string, and GetString then returns its default.
    _strings.erase(std::string(key));
    _ints[std::string(key)] = value;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) {
    EnsureLoaded();
    auto it = _strings.find(key);
    return it == _strings.end() ? std::string(defaultValue) : it->second;
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    EnsureLoaded();
    _ints.erase(std::string(key));
    _strings[std::string(key)] = std::string(value);
}

bool StoredSettings::HasKey(std::string_view key) {
    EnsureLoaded();
    return _ints.contains(key) || _strings.contains(key);
}

void StoredSettings::DeleteKey(std::string_view key) {
    EnsureLoaded();
    _ints.erase(std::string(key));
    _strings.erase(std::string(key));
}

void StoredSettings::DeleteAll() {
    // Loading comes first even here; otherwise the next access would read the file and bring the
    // old values back.
    EnsureLoaded();
    _ints.clear();
    _strings.clear();
}

bool StoredSettings::Save() {
    // Without this, saving before any other access would replace the stored file with empty
    // sections.
    EnsureLoaded();
    nlohmann::json json = {{"ints", nlohmann::json::object()}, {"strings", nlohmann::json::object()}};
    for (const auto& [key, value] : _ints) {
        json["ints"][key] = value;
    }
    for (const auto& [key, value] : _strings) {
        json["strings"][key] = value;
    }
    return WriteFileAtomically(_file, json.dump(2) + "\n");
}

}  // namespace engine
