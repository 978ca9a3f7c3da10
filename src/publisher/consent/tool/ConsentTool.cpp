/*
 * Turns consent files into JSON and back for the command line. RunConsentTool checks the words and
 * picks Dump or Write. Dump reads the file up to the size limit, decodes it and prints the record;
 * Write reads the input up to the same limit, parses it, has FromJson check it, and hands the
 * record to ConsentFileManager only after every check has passed. Both put the reason for a
 * failure on err and return 1, so out receives nothing but a complete record.
 */
#include "publisher/consent/tool/ConsentTool.h"

#include <istream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>

#include "core/AtomicFile.h"
#include "core/EnumName.h"
#include "publisher/consent/ConsentFileManager.h"
#include "publisher/consent/SerializableConsentData.h"

namespace KeaSDK {

namespace {

constexpr const char* Usage =
    "usage: galleon tool consent dump FILE | galleon tool consent write FILE < record.json";

// The ordered type keeps the members in the order they are added here, where plain nlohmann::json
// would sort them by name. An absent list prints as null and an empty one as [], so the two stay
// distinct.
nlohmann::ordered_json ToJson(const SerializableConsentData& record) {
    nlohmann::ordered_json json;
    json["applicableLaw"] = record.applicableLaw ? nlohmann::ordered_json(*record.applicableLaw) : nullptr;
    json["consentStatus"] = record.consentStatus ? nlohmann::ordered_json(*record.consentStatus) : nullptr;
    json["keys"] = record.keys ? nlohmann::ordered_json(*record.keys) : nullptr;
    json["values"] = record.values ? nlohmann::ordered_json(*record.values) : nullptr;
    return json;
}

// The record an object describes, or the reason it describes none.
std::optional<SerializableConsentData> FromJson(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) {
        error = "the input is not a JSON object";
        return std::nullopt;
    }
    // Starts with every member absent, so a name missing from the input ends up the same as one
    // given as null.
    SerializableConsentData record;
    for (const auto& [name, value] : json.items()) {
        if (name == "applicableLaw" || name == "consentStatus") {
            if (!value.is_null() && !value.is_string()) {
                error = name + " must be a text or null";
                return std::nullopt;
            }
            auto& member = name == "applicableLaw" ? record.applicableLaw : record.consentStatus;
            if (value.is_string()) {
                member = value.get<std::string>();
            }
        } else if (name == "keys") {
            if (value.is_null()) {
                continue;
            }
            if (!value.is_array()) {
                error = "keys must be an array of texts or null";
                return std::nullopt;
            }
            // Made before the loop so that [] gives an empty list rather than an absent one.
            record.keys.emplace();
            for (const auto& key : value) {
                if (!key.is_string()) {
                    error = "keys must be an array of texts or null";
                    return std::nullopt;
                }
                record.keys->push_back(key.get<std::string>());
            }
        } else if (name == "values") {
            if (value.is_null()) {
                continue;
            }
            if (!value.is_array()) {
                error = "values must be an array of booleans or null";
                return std::nullopt;
            }
            record.values.emplace();
            for (const auto& flag : value) {
                if (!flag.is_boolean()) {
                    error = "values must be an array of booleans or null";
                    return std::nullopt;
                }
                record.values->push_back(flag.get<bool>());
            }
        } else {
            // Refused rather than skipped: a misspelt "key" would otherwise pass as a record
            // without keys.
            error = "unknown member " + name;
            return std::nullopt;
        }
    }
    // The game would load such a record only in part: refuse what it cannot take whole.
    if (record.consentStatus && !engine::EnumFromName<Status>(*record.consentStatus)) {
        error = "consentStatus " + nlohmann::json(*record.consentStatus).dump() +
                " is no status: UNKNOWN, OPTIN or OPTOUT";
        return std::nullopt;
    }
    // Comparing lengths as texts covers the absent lists too. Two absent lists match as "null",
    // two lists of three match as "3", but an absent list against an empty one is "null" against
    // "0" and is refused.
    const auto length = [](const auto& list) { return list ? std::to_string(list->size()) : "null"; };
    if (length(record.keys) != length(record.values)) {
        error = "keys and values must be of one length (keys " + length(record.keys) + ", values " +
                length(record.values) + ")";
        return std::nullopt;
    }
    return record;
}

int Dump(const std::string& file, std::ostream& out, std::ostream& err) {
    std::error_code error;
    // With an error code given, exists returns false on trouble instead of throwing.
    if (!std::filesystem::exists(file, error)) {
        err << "cannot read " << file << ": no such file\n";
        return 1;
    }
    // A file that cannot be read names itself and the cause; one that
    // cannot be decoded gets the file's name here.
    const engine::BoundedRead read = engine::ReadFileUpTo(file, ConsentRecordFormat::MaxBytes);
    if (!read.content) {
        err << read.error << "\n";
        return 1;
    }
    ConsentRecordReading reading = DecodeConsentRecord(*read.content);
    if (!reading.record) {
        err << "cannot read " << file << ": " << reading.error << "\n";
        return 1;
    }
    out << ToJson(*reading.record).dump() << "\n";
    return 0;
}

int Write(const std::string& file, std::istream& in, std::ostream& err) {
    std::string text;
    // A consent record is small: refuse anything larger than a consent file may be.
    char buffer[4096];
    // The last block is usually short: read then fails, yet gcount still tells how much arrived.
    // An input of 5000 bytes comes as 4096, then 904 by way of gcount, and the next attempt yields
    // 0 and ends the loop.
    while (in.read(buffer, sizeof(buffer)) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        // Checked after each block, so an endless input is cut off at most one buffer beyond the
        // limit.
        if (text.size() > ConsentRecordFormat::MaxBytes) {
            err << "the input is longer than " << ConsentRecordFormat::MaxBytes << " bytes\n";
            return 1;
        }
    }
    // The false turns exceptions off; text that does not parse comes back as a discarded value
    // instead.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        err << "the input is not JSON\n";
        return 1;
    }
    std::string error;
    std::optional<SerializableConsentData> record = FromJson(json, error);
    if (!record) {
        err << error << "\n";
        return 1;
    }
    // The encoded size differs from that of the JSON text, so passing the input limit is not
    // enough. Dump reads no more than this many bytes, and a larger file could not be read back.
    if (EncodeConsentRecord(*record).size() > ConsentRecordFormat::MaxBytes) {
        err << "the record would not fit a consent file\n";
        return 1;
    }
    if (!ConsentFileManager::WriteRecord(file, *record)) {
        err << "cannot write " << file << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int RunConsentTool(std::span<const std::string> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    // The count is tested first, so args[0] is read only when it exists.
    if (args.size() != 2 || (args[0] != "dump" && args[0] != "write")) {
        err << Usage << "\n";
        return 2;
    }
    return args[0] == "dump" ? Dump(args[1], out, err) : Write(args[1], in, err);
}

}  // namespace KeaSDK
