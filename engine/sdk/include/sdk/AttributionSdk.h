#pragma once
// IAttributionSdk: an outside install-attribution service as its SDK offers
// it: an instance by key, and on it opt in, connect, send an event (with or
// without a value) and opt out. One is bound per engine (OutsideServices).
// The key is a secret: an implementation never logs it.

#include <string>
#include <string_view>

namespace engine {

class IAttributionInstance {
  public:
    virtual ~IAttributionInstance() = default;
    virtual void OptIn() = 0;
    virtual void Connect() = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, const std::string& value) = 0;
    virtual void OptOut() = 0;
};

class IAttributionSdk {
  public:
    virtual ~IAttributionSdk() = default;
    // The one instance for this key, made on first use; it lives as long as
    // the SDK. Callers do not keep it past the call.
    virtual IAttributionInstance& GetInstance(std::string_view apiKey) = 0;
};

}  // namespace engine
