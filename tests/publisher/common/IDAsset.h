#pragma once
// Writes a KeIDHolder asset into a resource folder for a test.

#include <filesystem>
#include <fstream>
#include <string>

namespace publisher_testing {

inline constexpr const char* TestTenjinKey = "tk-7f3a9c2e51d04b68";

inline void WriteIDAsset(const std::filesystem::path& resourceRoot, const std::string& text) {
    std::filesystem::create_directories(resourceRoot);
    std::ofstream(resourceRoot / "KeIDHolder.json") << text;
}

inline void WriteIDAsset(const std::filesystem::path& resourceRoot) {
    WriteIDAsset(resourceRoot,
                 std::string(R"({"bundleIds": {"iOS": "com.test.ios", "Android": "com.test.android",
                                               "AppleID": "1234567890", "Ids": {}},
                                  "tenjinIds": {"APIKey": ")") +
                     TestTenjinKey + "\"}}");
}

}  // namespace publisher_testing
