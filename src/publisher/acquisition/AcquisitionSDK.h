#pragma once
// AcquisitionSDK: the adapter of one attribution service. The module gives it
// the core's identifier holder before starting it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/Handle.h"
#include "core/TypeName.h"
#include "publisher/core/IDHolders.h"
#include "publisher/core/ParameterMap.h"

namespace KeaSDK::AcquisitionModule {

class AcquisitionSDK {
  public:
    explicit AcquisitionSDK(engine::Engine& engine) : _engine(engine) {}
    virtual ~AcquisitionSDK() = default;
    AcquisitionSDK(const AcquisitionSDK&) = delete;
    AcquisitionSDK& operator=(const AcquisitionSDK&) = delete;

    virtual void InitSDK() = 0;
    virtual void OptOutSDK() = 0;
    virtual void InitBundleID(const std::string& iOSBundleID, const std::string& androidBundleID);
    virtual void TrackEvent(const std::string& name, const StringMap& parameters) = 0;

    void SetIDHolder(InternalIDHolder* holder) { IDHolder = holder; }
    const std::string& IOSBundleID() const { return _iOSBundleID; }
    const std::string& AndroidBundleID() const { return _androidBundleID; }

  protected:
    engine::Engine& Engine() const { return _engine; }

    engine::Handle<InternalIDHolder> IDHolder;

  private:
    engine::Engine& _engine;
    std::string _iOSBundleID;
    std::string _androidBundleID;
};

// A registered attribution type: its dotted type name and how to make it.
struct AcquisitionSDKType {
    std::string typeName;
    std::function<std::unique_ptr<AcquisitionSDK>(engine::Engine&)> make;

    template <class T>
    static AcquisitionSDKType Of() {
        return {engine::TypeName<T>(), [](engine::Engine& engine) { return std::make_unique<T>(engine); }};
    }
};

// The attribution services of this build: Tenjin.
std::vector<AcquisitionSDKType> AcquisitionSDKTypes();

}  // namespace KeaSDK::AcquisitionModule
