#pragma once
// StandInJournal: what a stand-in for an outside SDK would have sent, one JSON
// object a line, appended to a file in the persistent folder so a person can
// read it after a run ("<persistent>/SdkStandIns/<name>.jsonl").

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

class StandInJournal {
  public:
    StandInJournal(Engine& engine, std::string fileName);

    // Appends one line; a file that cannot be written is logged once as a warning.
    void Append(const nlohmann::ordered_json& entry);
    const std::filesystem::path& File() const { return _file; }

  private:
    Engine& _engine;
    std::filesystem::path _file;
    bool _warned = false;
};

}  // namespace engine
