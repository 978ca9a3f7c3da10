#pragma once
// StoredSettings: integers and texts by key, kept in one JSON file in the
// persistent folder and written only on Save (atomically).
// An unreadable file is logged, kept aside, and the defaults are used.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class StoredSettings {
  public:
    // The file is read lazily on first access, so the folder need not exist yet.
    explicit StoredSettings(std::filesystem::path file);

    int GetInt(std::string_view key, int defaultValue = 0);
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the file; false (logged) when it could not be written.
    bool Save();

    const std::filesystem::path& File() const { return _file; }

  private:
    void EnsureLoaded();

    std::filesystem::path _file;
    bool _loaded = false;
    std::map<std::string, int, std::less<>> _ints;
    std::map<std::string, std::string, std::less<>> _strings;
};

}  // namespace engine
