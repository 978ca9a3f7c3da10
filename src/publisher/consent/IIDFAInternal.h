#pragma once
// IIDFAInternal: receives the answer of the tracking-authorisation step.

#include <string>

#include "publisher/consent/AuthorizationStatus.h"

namespace KeaSDK {

class IIDFAInternal {
  public:
    virtual ~IIDFAInternal() = default;
    virtual void AuthorizationReceived(AuthorizationStatus status, const std::string& identifier) = 0;
};

}  // namespace KeaSDK
