/*
 * Keeps each saved object as a file under one folder and turns keys into paths there. Writes pass
 * a gate made of the on/off switch and a flag that SaveAll raises for its subscribers; loads and
 * deletes ignore it. Loading by key and loading a listed file share ReadAndParse, which notes
 * failures in _unreadable, and SaveText consults that set before it replaces a file. Initialize
 * has to come first, because the paths are built on the folder it sets.
 */
#include "framework/save/LocalStorageSaveService.h"

#include <algorithm>
#include <system_error>

#include "core/AtomicFile.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "framework/save/SavePath.h"

namespace Core::Saves {

// Without an events provider there are no automatic saves, and explicit calls still work. The
// callbacks capture this, so Deconstruct must drop both connections before the object goes.
void LocalStorageSaveService::Initialize() {
    _path = SavePath(Engine->PersistentFolder()).SavePathString();
    if (EventsProvider) {
        _focus = EventsProvider->OnApplicationFocusEvent([this](bool hasFocus) {
            if (!hasFocus) {
                SaveAll(false);
            }
        });
        // A phone may end a paused game without a quit or a focus event.
        _pause = EventsProvider->OnApplicationPauseEvent([this](bool paused) {
            if (paused) {
                SaveAll(false);
            }
        });
    }
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error) {
        engine::Log::Error("Couldn't create the save folder " + _path.string() + ": " + error.message());
    }
}

// Key and extension are joined before the check: "a/SaveData" with ".data" is tested as
// "a/SaveData.data". An empty key is refused separately, since the extension alone would otherwise
// be the file name.
std::optional<std::filesystem::path> LocalStorageSaveService::PathOf(std::string_view key,
                                                                     std::string_view extension) const {
    const std::string name = std::string(key) + std::string(extension);
    if (key.empty() || !engine::IsSafeRelativePath(name)) {
        engine::Log::Error("Save key '" + engine::Printable(key) +
                           "' does not name a file in the save folder");
        return std::nullopt;
    }
    return _path / name;
}

engine::Connection LocalStorageSaveService::OnSaveAll(std::function<void()> listener) {
    return _onSaveAll.Connect(std::move(listener));
}

// The flag opens SaveText only until Dispatch returns. With saving switched off, SaveAll(true)
// lets the subscribers write and a later single Save is refused again; SaveAll(false) stops at the
// warning and no subscriber is called.
void LocalStorageSaveService::SaveAll(bool forceSave) {
    _forceSave = forceSave;
    if (!_isSaveAllowed && !forceSave) {
        engine::Log::Warning("Save isn't allowed");
        return;
    }
    _onSaveAll.Dispatch();
    _forceSave = false;
}

void LocalStorageSaveService::SaveText(std::string_view text, std::string_view key,
                                       std::string_view extension) {
    if (!_isSaveAllowed && !_forceSave) {
        engine::Log::Warning("Save isn't allowed");
        return;
    }
    const std::optional<std::filesystem::path> path = PathOf(key, extension);
    if (!path) {
        return;
    }
    const std::filesystem::path& file = *path;
    // The set lives in memory, so it covers loads that failed since this service was made. If such
    // a file is gone by now, there is nothing to keep and its entry is just dropped.
    if (_unreadable.contains(file)) {
        std::error_code error;
        if (std::filesystem::exists(file, error)) {
            std::optional<std::filesystem::path> kept = engine::KeepAside(file);
            if (!kept) {
                // Replacing it would lose the only copy of that progress.
                engine::Log::Error("Save " + std::string(key) + " not written: the unreadable " +
                                   file.string() + " could not be kept aside");
                return;
            }
            engine::Log::Warning("Unreadable save kept as " + kept->string());
        }
        // Dropped once the old file is out of the way, so later saves replace the new file
        // directly instead of setting that aside too.
        _unreadable.erase(file);
    }
    // WriteFileAtomically creates the folder part and logs its own failure.
    if (!engine::WriteFileAtomically(file, text, writeOptions)) {
        return;
    }
    engine::Log::Info("Saved: " + std::string(key));
}

// parse runs only when there is content. Paths compare by their elements, so a file listed by
// FilesIn("a") and failing here is the same entry that PathOf gives for key "a/b" with ".data".
bool LocalStorageSaveService::ReadAndParse(const std::filesystem::path& file,
                                           const std::function<bool(std::string_view)>& parse) {
    const engine::BoundedRead read = engine::ReadFileUpTo(file, MaximumFileSize);
    if (!read.content || !parse(*read.content)) {
        engine::Log::Error("Couldn't load and parse: " + file.string());
        _unreadable.insert(file);
        return false;
    }
    return true;
}

bool LocalStorageSaveService::LoadText(std::string_view key, std::string_view extension,
                                       const std::function<bool(std::string_view)>& parse) {
    const std::optional<std::filesystem::path> path = PathOf(key, extension);
    if (!path) {
        return false;
    }
    const std::filesystem::path& file = *path;
    std::error_code error;
    // A missing file is an ordinary case, so it is logged as information and does not enter
    // _unreadable.
    if (!std::filesystem::exists(file, error)) {
        engine::Log::Info("File doesn't exists: " + file.string());
        return false;
    }
    if (!ReadAndParse(file, parse)) {
        return false;
    }
    engine::Log::Info("Loaded: " + std::string(key));
    return true;
}

std::vector<std::filesystem::path> LocalStorageSaveService::FilesIn(std::string_view folderPath) {
    std::vector<std::filesystem::path> files;
    if (!engine::IsSafeRelativePath(folderPath)) {
        engine::Log::Error("Save folder '" + engine::Printable(folderPath) + "' is outside the save folder");
        return files;
    }
    const std::filesystem::path folder = _path / std::string(folderPath);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return files;
    }
    // increment(error) is used because ++ may throw. A failed step ends the loop with the files
    // found so far, while an error from the type check skips only that entry, as a successful
    // increment clears it.
    for (auto it = std::filesystem::directory_iterator(folder, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error)) {
            files.push_back(it->path());
        }
    }
    return files;
}

bool LocalStorageSaveService::LoadFile(const std::filesystem::path& file,
                                       const std::function<bool(std::string_view)>& parse) {
    return ReadAndParse(file, parse);
}

void LocalStorageSaveService::DeleteSave(std::string_view key, std::string_view extension) {
    const std::optional<std::filesystem::path> path = PathOf(key, extension);
    if (!path) {
        return;
    }
    const std::filesystem::path& file = *path;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return;
    }
    // remove gives false without an error when the file vanished after the check above; then
    // neither message is logged.
    if (std::filesystem::remove(file, error)) {
        engine::Log::Info("Save file " + file.string() + " deleted");
    } else if (error) {
        engine::Log::Error("Couldn't delete " + file.string() + ": " + error.message());
    }
    _unreadable.erase(file);
}

// The folder is listed completely before anything is removed, so deletion cannot disturb the
// iteration. Sorting makes the order of deletion and of the log repeatable: files first, then
// folders with their contents.
void LocalStorageSaveService::DeleteAllSaves() {
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> folders;
    for (auto it = std::filesystem::directory_iterator(_path, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::error_code kind;
        (it->is_directory(kind) ? folders : files).push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const auto& file : files) {
        std::error_code removed;
        if (std::filesystem::remove(file, removed)) {
            engine::Log::Info("Save file " + file.string() + " deleted");
        }
    }
    for (const auto& folder : folders) {
        std::error_code removed;
        std::filesystem::remove_all(folder, removed);
        if (!removed) {
            engine::Log::Info("Save directory " + folder.string() + " deleted with files.");
        }
    }
    _unreadable.clear();
    engine::Log::Info("All Saves deleted");
}

}  // namespace Core::Saves
