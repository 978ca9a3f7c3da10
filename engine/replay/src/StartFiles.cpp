/*
 * Reads a folder's files into memory under size limits, and writes such a list out under a folder.
 * ReadStartFiles keeps contents with relative paths, and lists files dropped for size or a read
 * error as skipped instead of failing. WriteStartFiles takes entries of the same shape and checks
 * every path before it touches the disk.
 */
#include "replay/StartFiles.h"

#include <algorithm>
#include <fstream>

#include "core/AtomicFile.h"

namespace engine::replay {

namespace {

// A relative path of plain names: nothing absolute, no "." or ".." part.
bool StaysInside(const std::string& path) {
    const std::filesystem::path relative(path);
    // The root name is tested too: on Windows "C:x" is not absolute, yet joining it to a folder
    // can replace the folder.
    if (path.empty() || relative.is_absolute() || relative.has_root_name()) {
        return false;
    }
    return std::none_of(relative.begin(), relative.end(), [](const std::filesystem::path& part) {
        return part == ".." || part == "." || part.empty();
    });
}

}  // namespace

StartFilesRead ReadStartFiles(const std::filesystem::path& folder, const StartFilesOptions& options) {
    StartFilesRead read;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return read;
    }
    // Takes errors about single entries, so one unreadable file does not end the walk, which stops
    // on `error`.
    std::error_code same;
    std::uintmax_t total = 0;
    std::filesystem::recursive_directory_iterator it(folder, std::filesystem::directory_options::none, error);
    for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::filesystem::path relative = it->path().lexically_relative(folder);
        if (it.depth() == 0 && it->is_directory(same) &&
            std::find(options.skipFolders.begin(), options.skipFolders.end(), relative.string()) !=
                options.skipFolders.end()) {
            it.disable_recursion_pending();
            continue;
        }
        // is_regular_file follows links, so the second test is what keeps out a link to a file.
        if (!it->is_regular_file(same) || it->is_symlink(same)) {
            continue;
        }
        if (!options.skipFile.empty() && std::filesystem::equivalent(it->path(), options.skipFile, same)) {
            continue;
        }
        const std::uintmax_t size = it->file_size(same);
        // With a total limit of 100 and 90 already read, a file of 20 is skipped but a later one
        // of 10 still fits.
        if (size > options.maxFileBytes || total + size > options.maxTotalBytes) {
            read.skipped.push_back(relative.generic_string() + " (" + std::to_string(size) +
                                   " bytes: too large)");
            continue;
        }
        BoundedRead content = ReadFileUpTo(it->path(), options.maxFileBytes);
        if (!content.content) {
            read.skipped.push_back(relative.generic_string() + " (" + content.error + ")");
            continue;
        }
        total += content.content->size();
        read.files.push_back({relative.generic_string(), std::move(*content.content)});
    }
    if (error) {
        read.skipped.push_back("the rest of " + folder.string() + " (" + error.message() + ")");
    }
    // Directory order is unspecified; sorting gives the same files the same order.
    std::sort(read.files.begin(), read.files.end(),
              [](const StartFile& a, const StartFile& b) { return a.path < b.path; });
    return read;
}

bool WriteStartFiles(const std::filesystem::path& folder, const std::vector<StartFile>& files,
                     std::string& error) {
    for (const StartFile& file : files) {
        if (!StaysInside(file.path)) {
            error = "the start file '" + file.path + "' would leave the data folder";
            return false;
        }
    }
    for (const StartFile& file : files) {
        const std::filesystem::path path = folder / file.path;
        // Not checked: without its folder the file cannot open, and the flush below reports that.
        std::error_code made;
        std::filesystem::create_directories(path.parent_path(), made);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
        // Flushing here shows write errors that the destructor would swallow. Files written before
        // a failure stay.
        if (!out.flush()) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    return true;
}

}  // namespace engine::replay
