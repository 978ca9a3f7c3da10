/*
 * Gives tests either the raw lines or the parsed values, the second built on the first.
 */
#pragma once
// Reads a stand-in journal back: one JSON object a line.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

inline std::vector<std::string> JournalTexts(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    // A file that cannot be opened gives an empty list, not an error.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

inline std::vector<nlohmann::json> JournalEntries(const std::filesystem::path& file) {
    std::vector<nlohmann::json> entries;
    for (const std::string& line : JournalTexts(file)) {
        // Text that is not valid JSON throws, which fails the calling test.
        entries.push_back(nlohmann::json::parse(line));
    }
    return entries;
}
