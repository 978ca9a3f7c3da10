#pragma once
// LocalStorageSaveService: ISaveService on files under SavePath (the
// persistent data folder + "/Saves"). Saving can be switched off
// (SetSaveState); a forced SaveAll still lets its subscribers save. Losing
// the application's focus, or its being paused, raises SaveAll(false).
//
// Nothing saved is lost: a file is replaced atomically (a failed or
// interrupted write leaves the previous file whole, with an error logged),
// and a file that could not be read or parsed is kept aside under a free name
// ("SaveData.data.unreadable") before the next save would replace it.
//
// One shared instance answers ISaveService and ISaveServiceInitialize.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/AtomicFile.h"
#include "core/Engine.h"
#include "core/Event.h"
#include "framework/engine_events/IEngineEventsProvider.h"
#include "framework/save/ISaveService.h"
#include "inject/Injector.h"

namespace Core::Saves {

class LocalStorageSaveService : public ISaveService, public ISaveServiceInitialize {
  public:
    // Larger files are taken for unreadable rather than read whole.
    static constexpr size_t MaximumFileSize = size_t{16} * 1024 * 1024;

    std::shared_ptr<Utilities::IEngineEventsProvider> EventsProvider;
    std::shared_ptr<engine::Engine> Engine;

    void Inject(engine::inject::Injector& in) { in(EventsProvider, Engine); }
    void PostConstruct() { Initialize(); }
    void Deconstruct() {
        _focus.Disconnect();
        _pause.Disconnect();
    }

    // Subscribes to focus and pause changes and creates the save folder.
    void Initialize() override;

    bool IsSaveAllowed() const override { return _isSaveAllowed || _forceSave; }
    engine::Connection OnSaveAll(std::function<void()> listener) override;
    void SaveAll(bool forceSave) override;
    void DeleteSave(std::string_view key, std::string_view extension = DefaultExtension) override;
    void DeleteAllSaves() override;
    void SetSaveState(bool isActive) override { _isSaveAllowed = isActive; }

    void SaveText(std::string_view text, std::string_view key, std::string_view extension) override;
    bool LoadText(std::string_view key, std::string_view extension,
                  const std::function<bool(std::string_view)>& parse) override;
    std::vector<std::filesystem::path> FilesIn(std::string_view folderPath) override;
    bool LoadFile(const std::filesystem::path& file,
                  const std::function<bool(std::string_view)>& parse) override;

    const std::filesystem::path& Folder() const { return _path; }
    // Test seam: how files are written (an interrupted write, a full disk).
    engine::AtomicWriteOptions writeOptions;
    // The file of key + extension; a key that would leave the save folder is
    // logged once and gives nullopt, and the caller touches no file.
    std::optional<std::filesystem::path> PathOf(std::string_view key, std::string_view extension) const;

  private:
    // Reads and parses; on failure logs "Couldn't load and parse: " and
    // remembers the file so that the next save keeps it aside.
    bool ReadAndParse(const std::filesystem::path& file, const std::function<bool(std::string_view)>& parse);

    engine::Event<> _onSaveAll;
    engine::Connection _focus;
    engine::Connection _pause;
    bool _forceSave = false;
    bool _isSaveAllowed = true;
    std::filesystem::path _path;
    std::set<std::filesystem::path> _unreadable;
};

}  // namespace Core::Saves
