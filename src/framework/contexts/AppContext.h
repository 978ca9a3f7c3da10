#pragma once
// AppContext: the application context, the first context of the process.
// It installs the application-wide services (the utilities first, from
// code), keeps its root object across scenes and ends its boot sequence by
// loading the next scene.

#include "framework/InstallerContext.h"
#include "framework/InstallerContextView.h"

namespace Core::AppContext {

class AppContext : public Installers::InstallerContext {
  public:
    using InstallerContext::InstallerContext;
    std::optional<engine::inject::CommandType> PostInstallCommand() const override;

  protected:
    void mapBindings() override;
    void mapInstallers() override;
};

// The root view of the App Context scene.
class AppRoot : public Installers::InstallerContextView {
  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Core::AppContext
