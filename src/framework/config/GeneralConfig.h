/*
 * Splits reading the configuration from filling it: consumers see an interface of read-only
 * getters, while the struct keeps the strings in public fields that the holder of the record can
 * write. Each getter hands out a reference to its field, so data passes through without a copy or
 * a check.
 */
#pragma once
// GeneralConfig: the authored general configuration of a platform
// (identifiers and addresses of outside services). Nothing in the game reads
// it yet; services that need it receive IGeneralConfig.

#include <string>

namespace Core::Config {

class IGeneralConfig {
  public:
    // Virtual, so that a record deleted through the interface also frees its strings.
    virtual ~IGeneralConfig() = default;
    virtual const std::string& FirebaseProjectId() const = 0;
    virtual const std::string& PrivacyPolicyURL() const = 0;
    virtual const std::string& RemoteConfigURI() const = 0;
    virtual const std::string& RemoteConfigJSON() const = 0;
    virtual const std::string& AppsFlyerDevKey() const = 0;
    virtual const std::string& AppStoreAppID() const = 0;
    virtual const std::string& GooglePlayAppID() const = 0;
    virtual const std::string& TikTokId() const = 0;
    virtual const std::string& StorePageURI() const = 0;
};

// Has no locking: a write to a field while another thread reads it through a getter would be a
// data race.
struct GeneralConfig : IGeneralConfig {
    std::string _firebaseProjectID;
    std::string _privacyPolicyURL;
    std::string _remoteConfigURI;
    std::string _remoteConfigJSON;
    std::string _appsFlyerDevKey;
    std::string _appStoreAppID;
    std::string _googlePlayAppID;
    std::string _tikTokId;
    std::string _storePageURI;

    // The reference is to the field itself: it shows later writes and ends with the record, so a
    // caller that outlives the record must copy the string.
    const std::string& FirebaseProjectId() const override { return _firebaseProjectID; }
    const std::string& PrivacyPolicyURL() const override { return _privacyPolicyURL; }
    const std::string& RemoteConfigURI() const override { return _remoteConfigURI; }
    const std::string& RemoteConfigJSON() const override { return _remoteConfigJSON; }
    const std::string& AppsFlyerDevKey() const override { return _appsFlyerDevKey; }
    const std::string& AppStoreAppID() const override { return _appStoreAppID; }
    const std::string& GooglePlayAppID() const override { return _googlePlayAppID; }
    const std::string& TikTokId() const override { return _tikTokId; }
    const std::string& StorePageURI() const override { return _storePageURI; }
};

}  // namespace Core::Config
