#pragma once
// ConsentsUpdatedCallback: how a popup (through its law handler) reports the
// module consents and status the user settled.

#include <functional>

#include "publisher/consent/ConsentData.h"

namespace KeaSDK {

using ConsentsUpdatedCallback = std::function<void(const ModuleConsents& consents, Status status)>;

}  // namespace KeaSDK
