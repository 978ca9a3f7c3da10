#pragma once
// StandInJournal: what a stand-in for an outside SDK would have sent, one JSON
// object a line, appended to a file in the persistent folder so a person can
// read it after a run ("<persistent>/SdkStandIns/<name>.jsonl").
//
// A journal does not grow without bound: once the file has reached the
// rotation size, the next line starts a new file and the old one becomes
// "<name>.jsonl.1" (replacing the one before it), so at most about twice the
// rotation size stays on disk.

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

class StandInJournal {
  public:
    static constexpr std::uintmax_t DefaultRotationBytes = std::uintmax_t{256} * 1024;

    StandInJournal(Engine& engine, std::string fileName, std::uintmax_t rotationBytes = DefaultRotationBytes);

    // The folder every stand-in journals into.
    static std::filesystem::path FolderOf(const Engine& engine);

    // Appends one line; a file that cannot be written is logged once as a warning.
    void Append(const nlohmann::ordered_json& entry);
    const std::filesystem::path& File() const { return _file; }
    // Where the previous part of the journal goes at rotation.
    std::filesystem::path RotatedFile() const { return _file.string() + ".1"; }

  private:
    void RotateWhenFull();
    void WarnOnce(const std::string& text);

    Engine& _engine;
    std::filesystem::path _file;
    std::uintmax_t _rotationBytes;
    bool _warned = false;
};

}  // namespace engine
