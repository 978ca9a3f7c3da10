/*
 * Moves consent between the live ConsentData and its file. Saving converts the live data to a
 * record, encodes it and writes it; loading reads a bounded number of bytes, decodes them and
 * applies the record. The static steps take a path or a record and need no engine, so they can be
 * used on their own.
 */
#include "publisher/consent/ConsentFileManager.h"

#include <system_error>

#include "core/AtomicFile.h"
#include "core/EnumName.h"
#include "publisher/core/KeLog.h"

namespace KeaSDK {

std::filesystem::path ConsentFileManager::FilePath(const std::filesystem::path& persistentFolder) {
    // Joined as text because FolderName starts with a slash: the path operator / would take it as
    // rooted and drop the persistent folder.
    return std::filesystem::path(persistentFolder.string() + FolderName + FileName);
}

bool ConsentFileManager::SaveConsent(const ConsentData& data) const {
    return WriteRecord(FilePath(), SerializableConsentData::From(data));
}

void ConsentFileManager::LoadConsent(ConsentData& data) const {
    const std::filesystem::path file = FilePath();
    // With an error_code the check does not throw; a check that fails counts as no file.
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        KeLog::Log(_engine, "No consent file yet: consent starts from the defaults", KeLogLevel::WARNING);
        return;
    }
    ConsentRecordReading reading = ReadRecord(file);
    if (!reading.record) {
        // The next save would replace it: keep what the player had for a look.
        const std::optional<std::filesystem::path> kept = engine::KeepAside(file);
        KeLog::Log(_engine,
                   "Consent file not read: " + reading.error +
                       (kept ? "; the unreadable file is kept as " + kept->string()
                             : std::string("; the unreadable file could not be kept aside")) +
                       "; consent starts from the defaults",
                   KeLogLevel::WARNING);
        return;
    }
    ApplyRecord(*reading.record, data);
}

ConsentRecordReading ConsentFileManager::ReadRecord(const std::filesystem::path& file) {
    engine::BoundedRead read = engine::ReadFileUpTo(file, ConsentRecordFormat::MaxBytes);
    if (!read.content) {
        ConsentRecordReading reading;
        reading.error = read.error;
        return reading;
    }
    return DecodeConsentRecord(*read.content);
}

bool ConsentFileManager::WriteRecord(const std::filesystem::path& file,
                                     const SerializableConsentData& record) {
    return engine::WriteFileAtomically(file, EncodeConsentRecord(record));
}

void ConsentFileManager::ApplyRecord(const SerializableConsentData& record, ConsentData& data) {
    // The law is replaced even when the status below is unusable; a record without a law clears
    // it.
    data.ApplicableLaw = record.applicableLaw.value_or("");
    const std::optional<Status> status =
        record.consentStatus ? engine::EnumFromName<Status>(*record.consentStatus) : std::nullopt;
    if (!status) {
        return;
    }
    data.ConsentStatus = *status;
    if (!record.keys || !record.values || record.keys->size() != record.values->size()) {
        return;
    }
    // Merges, does not replace: live a=true, b=true with a record of b=false, c=true gives a=true,
    // b=false, c=true.
    for (size_t i = 0; i < record.keys->size(); ++i) {
        data.ModuleStatus.Set((*record.keys)[i], (*record.values)[i]);
    }
}

}  // namespace KeaSDK
