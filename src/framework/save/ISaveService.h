#pragma once
// ISaveService: objects stored as JSON text files by key (a relative path
// without extension, "/" making subfolders) and extension, in the save
// folder; and the "save everything now" event.
//
//     save->Save(saveClass, "SaveData");                   // SaveData.data
//     std::optional<SaveClass> loaded;
//     if (save->TryToLoad("SaveData", loaded) && loaded) { ... }
//
// The object's JSON form is that of serial/Json.h (fields in declaration
// order, compact); explicit mode writes and checks type names. Failures are
// logged, never thrown.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Event.h"
#include "serial/Json.h"

namespace Core::Saves {

class ISaveService {
  public:
    static constexpr std::string_view DefaultExtension = ".data";

    virtual ~ISaveService() = default;

    virtual bool IsSaveAllowed() const = 0;
    // Raised by SaveAll: subscribers save their objects.
    [[nodiscard]] virtual engine::Connection OnSaveAll(std::function<void()> listener) = 0;

    template <class T>
    void Save(const T& data, std::string_view key, bool isExplicit = false,
              std::string_view extension = DefaultExtension) {
        SaveText(engine::WriteJson(data, {isExplicit}), key, extension);
    }
    virtual void SaveAll(bool forceSave) = 0;

    // True when the file was read; save is then the object, or empty when
    // the file holds null. False (and save empty) when there is no file or
    // it cannot be read or parsed.
    template <class T>
    bool TryToLoad(std::string_view key, std::optional<T>& save, bool isExplicit = false,
                   std::string_view extension = DefaultExtension) {
        save.reset();
        std::optional<T> read;
        const bool loaded = LoadText(key, extension, [&](std::string_view text) {
            return engine::ReadJson(text, read, {isExplicit});
        });
        if (loaded) {
            save = std::move(read);
        }
        return loaded;
    }

    // Every file directly in the folder (under the save folder), read as T
    // one at a time as the caller iterates: a file holding null is skipped,
    // an unreadable one gives an empty element.
    template <class T>
    class Sequence;
    template <class T>
    Sequence<T> LoadAll(std::string_view folderPath = "", bool isExplicit = false);

    virtual void DeleteSave(std::string_view key, std::string_view extension = DefaultExtension) = 0;
    virtual void DeleteAllSaves() = 0;
    virtual void SetSaveState(bool isActive) = 0;

    // What the templates above are made of.
    virtual void SaveText(std::string_view text, std::string_view key, std::string_view extension) = 0;
    // Reads the file of key + extension and hands its text to parse; logs and
    // returns false for a missing file or one that cannot be read or parsed.
    virtual bool LoadText(std::string_view key, std::string_view extension,
                          const std::function<bool(std::string_view)>& parse) = 0;
    // The files directly in the folder, in the file system's order.
    virtual std::vector<std::filesystem::path> FilesIn(std::string_view folderPath) = 0;
    // As LoadText, for one listed file (no log on success).
    virtual bool LoadFile(const std::filesystem::path& file,
                          const std::function<bool(std::string_view)>& parse) = 0;
};

template <class T>
class ISaveService::Sequence {
  public:
    class Iterator {
      public:
        using value_type = std::optional<T>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        const std::optional<T>& operator*() const { return _current; }
        const std::optional<T>* operator->() const { return &_current; }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        bool operator==(const Iterator& other) const { return _index == other._index; }

      private:
        friend class Sequence;
        Iterator(Sequence* sequence, size_t index) : _sequence(sequence), _index(index) {}

        // Reads files from _index on until one gives an element (an object,
        // or an empty element for a file that could not be read).
        void Produce() {
            const auto& files = _sequence->_files;
            for (; _index < files.size(); ++_index) {
                std::optional<T> read;
                const bool loaded = _sequence->_service->LoadFile(files[_index], [&](std::string_view text) {
                    return engine::ReadJson(text, read, {_sequence->_isExplicit});
                });
                if (!loaded) {
                    _current.reset();
                    return;
                }
                if (read) {
                    _current = std::move(read);
                    return;
                }
            }
            _current.reset();
        }
        void Advance() {
            ++_index;
            Produce();
        }

        Sequence* _sequence = nullptr;
        size_t _index = static_cast<size_t>(-1);
        std::optional<T> _current;
    };

    // The folder is listed once, when iteration starts.
    Iterator begin() {
        EnsureListed();
        Iterator first(this, 0);
        first.Produce();
        return first;
    }
    Iterator end() {
        EnsureListed();
        return Iterator(this, _files.size());
    }

  private:
    friend class ISaveService;
    Sequence(ISaveService& service, std::string folderPath, bool isExplicit)
        : _service(&service), _folderPath(std::move(folderPath)), _isExplicit(isExplicit) {}

    void EnsureListed() {
        if (!_listed) {
            _files = _service->FilesIn(_folderPath);
            _listed = true;
        }
    }

    ISaveService* _service;
    std::string _folderPath;
    bool _isExplicit;
    bool _listed = false;
    std::vector<std::filesystem::path> _files;
};

template <class T>
ISaveService::Sequence<T> ISaveService::LoadAll(std::string_view folderPath, bool isExplicit) {
    return Sequence<T>(*this, std::string(folderPath), isExplicit);
}

// The service's start: run once, by the boot step that creates it.
class ISaveServiceInitialize {
  public:
    virtual ~ISaveServiceInitialize() = default;
    virtual void Initialize() = 0;
};

}  // namespace Core::Saves
