#pragma once
// AcquisitionModule: sends attribution events to one attribution service
// (this build: Tenjin). The service starts at the first consent update that
// grants consent and is opted out by any later refusal; a grant after that
// does not opt it in again. Without consent, events are dropped.

#include <memory>
#include <string>
#include <vector>

#include "publisher/acquisition/AcquisitionSDK.h"
#include "publisher/core/KeLog.h"
#include "publisher/core/MainModules.h"
#include "publisher/core/ModuleType.h"
#include "publisher/core/ModuleWithConsent.h"

namespace KeaSDK::AcquisitionModule {

class AcquisitionModule final : public ModuleWithConsent, public IAcquisitionModule {
  public:
    explicit AcquisitionModule(std::vector<AcquisitionSDKType> sdkTypes = AcquisitionSDKTypes());
    ~AcquisitionModule() override;

    // This module in the core's table.
    static ModuleType Registration(std::vector<AcquisitionSDKType> sdkTypes = AcquisitionSDKTypes());

    void ConsentUpdate(bool status) override;
    void TrackEvent(const std::string& eventName, const StringMap& parameters) override;

    AcquisitionSDK* SDK() const { return _acquisitionSDK.get(); }
    bool IsInit() const { return _isInit; }

  protected:
    void Awake() override;

  private:
    void TryInitialize();
    void Log(const std::string& text, KeLogLevel level) const;

    std::vector<AcquisitionSDKType> _sdkTypes;
    std::unique_ptr<AcquisitionSDK> _acquisitionSDK;
    bool _isInit = false;
};

}  // namespace KeaSDK::AcquisitionModule
