#pragma once
// SerializableConsentData: the consent file's record, and its encoding as an
// MS-NRBF stream: one object of class "SerializableConsentData" from the
// library "Core.SDKBundleLite, Version=0.0.0.0, Culture=neutral,
// PublicKeyToken=null" with the members applicableLaw and consentStatus
// (text), keys (a generic list of text) and values (a generic list of
// booleans), in that order; the lists in the platform's generic-list layout
// (_items, _size, _version).
//
// Each member may be null in a stream; nullopt stands for that here. A key
// within a list is never null.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "publisher/consent/ConsentData.h"

namespace KeaSDK {

struct SerializableConsentData {
    std::optional<std::string> applicableLaw;
    std::optional<std::string> consentStatus;
    std::optional<std::vector<std::string>> keys;
    std::optional<std::vector<bool>> values;

    // The record of a consent: the law, the status's member name, and the
    // identifiers and consents of ModuleStatus in map order.
    static SerializableConsentData From(const ConsentData& data);

    friend bool operator==(const SerializableConsentData&, const SerializableConsentData&) = default;
};

namespace ConsentRecordFormat {
inline constexpr std::string_view ClassName = "SerializableConsentData";
inline constexpr std::string_view LibraryName =
    "Core.SDKBundleLite, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view StringListClass =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
inline constexpr std::string_view BooleanListClass =
    "System.Collections.Generic.List`1[[System.Boolean, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
// A consent file longer than this is not read.
inline constexpr size_t MaxBytes = 1 << 20;
}  // namespace ConsentRecordFormat

std::string EncodeConsentRecord(const SerializableConsentData& record);

struct ConsentRecordReading {
    std::optional<SerializableConsentData> record;
    std::string error;  // why there is no record
};

// Strict: anything but one SerializableConsentData object of the shape above
// is no record. A record of another class is no record too.
ConsentRecordReading DecodeConsentRecord(std::string_view bytes);

}  // namespace KeaSDK
