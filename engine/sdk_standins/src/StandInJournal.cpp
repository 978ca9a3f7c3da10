/*
 * Appends entries as JSON lines, opening and closing the file for each one, so no handle is held
 * between calls and the file can be renamed at rotation. File problems reach the log as one
 * warning per journal object.
 */
#include "sdk_standins/StandInJournal.h"

#include <fstream>

#include "core/Engine.h"
#include "core/Log.h"

namespace engine {

StandInJournal::StandInJournal(Engine& engine, std::string fileName, std::uintmax_t rotationBytes)
    : _engine(engine), _file(FolderOf(engine) / std::move(fileName)), _rotationBytes(rotationBytes) {}

std::filesystem::path StandInJournal::FolderOf(const Engine& engine) {
    return engine.PersistentFolder() / "SdkStandIns";
}

void StandInJournal::Append(const nlohmann::ordered_json& entry) {
    std::error_code error;
    _engine.EnsurePersistentFolder();
    std::filesystem::create_directories(_file.parent_path(), error);
    // Must come before the open, or the stream would go on writing to the renamed file.
    RotateWhenFull();
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    if (out) {
        out << entry.dump() << '\n';
    }
    if (!out) {
        WarnOnce("SDK stand-in journal " + _file.string() + " cannot be written");
    }
}

void StandInJournal::RotateWhenFull() {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    // A file that does not exist yet gives an error here and needs no rotation. The size is
    // checked before the write, so at the default 262144 bytes a file of 262143 still takes one
    // more whole line.
    if (error || size < _rotationBytes) {
        return;
    }
    std::filesystem::rename(_file, RotatedFile(), error);
    if (error) {
        WarnOnce("SDK stand-in journal " + _file.string() + " cannot be rotated: " + error.message());
    }
}

void StandInJournal::WarnOnce(const std::string& text) {
    if (!_warned) {
        _warned = true;
        Log::Warning(text);
    }
}

}  // namespace engine
