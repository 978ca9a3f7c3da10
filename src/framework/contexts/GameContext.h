#pragma once
// GameContext: the game scene's context: the game's models (new ones on
// every load of the scene), signals, services and mediators; it initialises
// the game data and the balance while it is built.

#include "framework/InstallerContext.h"
#include "framework/InstallerContextView.h"

namespace Core::Contexts {

class GameContext : public Installers::InstallerContext {
  public:
    using InstallerContext::InstallerContext;
    void Launch() override;

  protected:
    void mapBindings() override;
};

class GameRoot : public Installers::InstallerContextView {
  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Core::Contexts
