#pragma once
// Atomic file replacement: write a temporary file beside the target, flush it
// to disk, rename it over the target. An interruption at any point leaves the
// old file whole. A failure is logged as an error and reported as false.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

struct AtomicWriteOptions {
    // Test seam: the write stops after this many bytes, as an interrupted
    // write or a full disk would.
    std::optional<size_t> failAfterBytes;
};

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         const AtomicWriteOptions& options = {});

// Reads a whole file; nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// A whole file of at most maxBytes, for files that come from outside: a
// larger one is not read at all. error says why there is no content, in
// one form: "cannot read PATH: REASON" (REASON the system's, or "larger
// than N bytes").
struct BoundedRead {
    std::optional<std::string> content;
    std::string error;
};
BoundedRead ReadFileUpTo(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Renames a file that could not be read to a free name beside it
// ("name.unreadable", "name.unreadable.1", ...), so it is never overwritten.
// Returns the new path, or nullopt (logged) when it could not be moved.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);

// The user's data folder for a product, named by the product's name in
// lower case ("name"): $XDG_DATA_HOME/name, else $HOME/.local/share/name,
// else ./name-data.
std::filesystem::path DefaultPersistentFolder(std::string_view productName);

}  // namespace engine
