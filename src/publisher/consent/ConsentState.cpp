/*
 * Renders the consent feature's live record as JSON, with the status by its enum name and the
 * modules keyed by identifier.
 */
#include "publisher/consent/ConsentState.h"

#include "core/EnumName.h"
#include "publisher/consent/UserConsentFeature.h"

namespace KeaSDK {

nlohmann::json ConsentStateJson(const UserConsentFeature* feature) {
    // Made an object up front, so that a record without modules gives {} and not null.
    nlohmann::json modules = nlohmann::json::object();
    if (feature == nullptr) {
        return {{"law", ""}, {"status", engine::EnumName(Status::UNKNOWN)}, {"modules", modules}};
    }
    const ConsentData& data = feature->UserData();
    for (const auto& [identifier, consent] : data.ModuleStatus) {
        modules[identifier] = consent;
    }
    return {
        {"law", data.ApplicableLaw}, {"status", engine::EnumName(data.ConsentStatus)}, {"modules", modules}};
}

}  // namespace KeaSDK
