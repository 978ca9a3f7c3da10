#pragma once
// ConsentFileManager: the consent file, persistent folder + "/.KeaSDK/" +
// "user_consent.save", an MS-NRBF stream of one SerializableConsentData.
//
// Saving replaces the whole file atomically (the folder is made when
// missing). Loading changes the live record only from a readable record:
// a missing file is logged as a warning; an empty, damaged or foreign file
// reads as no record, changes nothing, and is logged and kept aside
// ("user_consent.save.unreadable") before a save can replace it.

#include <filesystem>
#include <optional>
#include <string>

#include "core/Engine.h"
#include "publisher/consent/ConsentData.h"
#include "publisher/consent/SerializableConsentData.h"

namespace KeaSDK {

class ConsentFileManager {
  public:
    static constexpr const char* FolderName = "/.KeaSDK/";
    static constexpr const char* FileName = "user_consent.save";

    explicit ConsentFileManager(engine::Engine& engine) : _engine(engine) {}

    static std::filesystem::path FilePath(const std::filesystem::path& persistentFolder);
    std::filesystem::path FilePath() const { return FilePath(_engine.PersistentFolder()); }

    // False (logged) when the file could not be written.
    bool SaveConsent(const ConsentData& data) const;
    void LoadConsent(ConsentData& data) const;

    // The record in a file, or why there is none ("no file", a damage...).
    static ConsentRecordReading ReadRecord(const std::filesystem::path& file);
    static bool WriteRecord(const std::filesystem::path& file, const SerializableConsentData& record);
    // Puts a record into the live consent: the law; the status it names (or
    // nothing more when it names none); the module entries when keys and
    // values are of one length.
    static void ApplyRecord(const SerializableConsentData& record, ConsentData& data);

  private:
    engine::Engine& _engine;
};

}  // namespace KeaSDK
