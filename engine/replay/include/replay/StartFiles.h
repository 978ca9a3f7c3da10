#pragma once
// The data folder a run starts from (its saves, stored settings, consent
// file): read into a recording before the engine is made, and written into
// a fresh folder before a replay's engine is made, so both start alike.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "replay/Recording.h"

namespace engine::replay {

struct StartFilesOptions {
    // Folders directly under the data folder that hold only what runs write
    // (journals, screenshots): left out.
    std::vector<std::string> skipFolders;
    // A file left out wherever it is (the recording itself).
    std::filesystem::path skipFile;
    std::uintmax_t maxFileBytes = 1u << 20;
    std::uintmax_t maxTotalBytes = 8u << 20;
};

struct StartFilesRead {
    std::vector<StartFile> files;      // in path order
    std::vector<std::string> skipped;  // why each file not taken was left out
};

// Every regular file under the folder but those the options leave out;
// none when the folder does not exist.
StartFilesRead ReadStartFiles(const std::filesystem::path& folder, const StartFilesOptions& options = {});

// Writes the files under the folder (made when missing). Refuses, with the
// reason in error, a path that would leave the folder.
bool WriteStartFiles(const std::filesystem::path& folder, const std::vector<StartFile>& files,
                     std::string& error);

}  // namespace engine::replay
