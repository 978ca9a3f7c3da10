#pragma once
// CoreContext: the core scene's context. It binds the signals the game's
// parts share with the cheats and popups (GameBindings.h), keeps its root
// across scenes and loads the game scene. Started before the application
// context, it sends the program back to scene 0.

#include "framework/InstallerContext.h"
#include "framework/InstallerContextView.h"

namespace Core::Contexts {

inline constexpr const char* AppContextFirstWarning =
    "App Context scene must be initialized first! Switching scene...";

class CoreContext : public Installers::InstallerContext {
  public:
    using InstallerContext::InstallerContext;
    void Launch() override;

  protected:
    void mapBindings() override;
};

class CoreRoot : public Installers::InstallerContextView {
  protected:
    void Awake() override;
    void Start() override;
};

// Warns and loads scene 0 when context is the first of the process; true then.
bool SwitchToAppContextSceneIfFirst(engine::inject::Context& context);

}  // namespace Core::Contexts
