#pragma once
// TenjinSDK: the attribution adapter for Tenjin, on the attribution SDK
// bound to the engine (engine::IAttributionSdk). Its key ("TenjinSDK", "API Key") comes
// from the identifier holder when it is started; the key is never logged.

#include <optional>
#include <string>

#include "publisher/acquisition/AcquisitionSDK.h"

namespace KeaSDK::AcquisitionModule {

class TenjinSDK final : public AcquisitionSDK {
  public:
    using AcquisitionSDK::AcquisitionSDK;

    void InitSDK() override;
    void OptOutSDK() override;
    // Sends the event with the value of the map's first entry, if any (its name is not sent).
    void TrackEvent(const std::string& name, const StringMap& parameters) override;

    bool HasApiKey() const { return _apiKey.has_value(); }

  private:
    std::optional<std::string> _apiKey;
};

}  // namespace KeaSDK::AcquisitionModule
