#pragma once
// SDKBundlePackageInstaller: binds ISDKInitialization and IAnalyticsAdapter
// to one SDKBundleLiteService seen by every context; its boot step creates
// the service, which starts the consent process. Install it in the
// application context, whose scene holds the KeaSDKCore node.

#include "framework/Installer.h"

namespace Core::SDKBundleLite {

class SDKBundlePackageInstaller : public Installers::Installer {
  public:
    std::optional<Installers::CommandTypes> BootSequenceCommands() const override;

  protected:
    void MapInjections() override;
};

}  // namespace Core::SDKBundleLite
