#include "sdk_standins/StandInJournal.h"

#include <fstream>

#include "core/Engine.h"
#include "core/Log.h"

namespace engine {

StandInJournal::StandInJournal(Engine& engine, std::string fileName)
    : _engine(engine), _file(engine.PersistentFolder() / "SdkStandIns" / std::move(fileName)) {}

void StandInJournal::Append(const nlohmann::ordered_json& entry) {
    std::error_code error;
    _engine.EnsurePersistentFolder();
    std::filesystem::create_directories(_file.parent_path(), error);
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    if (out) {
        out << entry.dump() << '\n';
    }
    if (!out && !_warned) {
        _warned = true;
        Log::Warning("SDK stand-in journal " + _file.string() + " cannot be written");
    }
}

}  // namespace engine
