/*
 * Writes files so that the target holds either its old content or all of the new, and reads files
 * back whole. A write goes to a temporary file beside the target, is flushed, and is then renamed
 * over it; a failure before the rename leaves the target alone. Failures come back as false, an
 * empty optional or an error text, and the writing and set-aside paths log them too. The rest
 * renames an unusable file out of the way and picks the default data folder.
 */
#include "core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "core/Log.h"

namespace engine {

namespace {
// write may take fewer bytes than asked, so the loop goes on from what was taken. With
// failAfterBytes at 10 and 25 bytes of content, 10 bytes are really written and the call then
// fails with ENOSPC, like a full disk; a limit of 25 or more changes nothing.
bool WriteAll(int fd, std::string_view content, const AtomicWriteOptions& options) {
    size_t limit =
        options.failAfterBytes ? std::min(*options.failAfterBytes, content.size()) : content.size();
    size_t written = 0;
    while (written < limit) {
        ssize_t n = ::write(fd, content.data() + written, limit - written);
        if (n < 0) {
            // A signal interrupted the call before it wrote a byte, so the same range is tried
            // again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<size_t>(n);
    }
    if (options.failAfterBytes && *options.failAfterBytes < content.size()) {
        errno = ENOSPC;
        return false;
    }
    return true;
}
}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         const AtomicWriteOptions& options) {
    std::error_code error;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
        if (error) {
            // Said here: the open below would only report the missing folder.
            Log::Error("Could not write " + path.string() + ": cannot create the folder " +
                       path.parent_path().string() + ": " + error.message());
            return false;
        }
    }
    // In the target's own folder, because a rename is atomic only within one file system. The
    // process id keeps two processes from sharing a temporary.
    const std::filesystem::path temporary = path.string() + ".tmp-" + std::to_string(::getpid());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Could not write " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    // The bytes must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    bool ok = WriteAll(fd, content, options) && ::fsync(fd) == 0;
    // Saved now because close may change errno.
    const int writeErrno = errno;
    // close stands first in the condition so that the descriptor is released even after a failed
    // write.
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temporary.c_str(), path.c_str()) == 0) {
        // The rename is durable once the folder itself is flushed.
        int dir = ::open(path.has_parent_path() ? path.parent_path().c_str() : ".",
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The new file is already in place, so failing to open or flush the folder does not make
        // the write a failure.
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return true;
    }
    Log::Error("Could not write " + path.string() + ": " + std::strerror(ok ? errno : writeErrno) +
               "; the previous file is kept");
    std::filesystem::remove(temporary, error);
    return false;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream buffer;
    // An empty file sets failbit on buffer, not on in, so it gives an empty text rather than
    // nullopt.
    buffer << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return buffer.str();
}

BoundedRead ReadFileUpTo(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    BoundedRead read;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        read.error = "cannot read " + path.string() + ": " + error.message();
        return read;
    }
    // Checked before reading, so an oversized file is never loaded; one of exactly maxBytes
    // passes.
    if (size > maxBytes) {
        read.error = "cannot read " + path.string() + ": larger than " + std::to_string(maxBytes) + " bytes";
        return read;
    }
    // Cleared so that an older error is not reported as this read's.
    errno = 0;
    read.content = ReadWholeFile(path);
    if (!read.content) {
        read.error = "cannot read " + path.string() + ": " +
                     (errno != 0 ? std::generic_category().message(errno) : std::string("read failed"));
    }
    return read;
}

// For save.json the names tried are save.json.unreadable, then save.json.unreadable.1 up to .999;
// names already taken are passed over, which keeps earlier copies.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path) {
    std::error_code error;
    for (int i = 0; i < 1000; ++i) {
        std::string name = path.string();
        name += ".unreadable";
        if (i > 0) {
            name += '.';
            name += std::to_string(i);
        }
        const std::filesystem::path candidate(name);
        if (std::filesystem::exists(candidate, error)) {
            continue;
        }
        std::filesystem::rename(path, candidate, error);
        if (error) {
            Log::Error("Could not keep " + path.string() + " aside: " + error.message());
            return std::nullopt;
        }
        return candidate;
    }
    Log::Error("Could not keep " + path.string() + " aside: too many unreadable copies");
    return std::nullopt;
}

std::filesystem::path DefaultPersistentFolder(std::string_view productName) {
    std::string name(productName);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The XDG rules ignore a relative path here, hence the test for a leading slash.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / name;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / name;
    }
    return std::filesystem::current_path() / (name + "-data");
}

}  // namespace engine
