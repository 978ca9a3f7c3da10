#pragma once
// SavePath: the folder that holds the save files, the persistent data folder
// followed by "/Saves". Computed once, when made.

#include <filesystem>

namespace Core::Saves {

class SavePath {
  public:
    explicit SavePath(const std::filesystem::path& persistentFolder)
        : _savePathString(persistentFolder / "Saves") {}

    const std::filesystem::path& SavePathString() const { return _savePathString; }

  private:
    std::filesystem::path _savePathString;
};

}  // namespace Core::Saves
