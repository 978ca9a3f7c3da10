#pragma once
// OldVersionChecker: whether the user accepted the GDPR terms in an earlier
// version of the application (the stored setting "sdkbundle_gdpr_agreement"
// is 1). The setting is only read.

#include "core/StoredSettings.h"

namespace KeaSDK {

class OldVersionChecker {
  public:
    static constexpr const char* AgreementKey = "sdkbundle_gdpr_agreement";

    static bool WasGDPRCompliant(engine::StoredSettings& settings) {
        return settings.GetInt(AgreementKey, 0) == 1;
    }
};

}  // namespace KeaSDK
