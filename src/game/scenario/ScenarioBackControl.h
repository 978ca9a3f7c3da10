#pragma once
// ScenarioBackControl: the way out of a scenario scene that no player can
// miss. The Escape key (a phone's back button arrives as Escape) or a tap on
// its back button loads the main scene, once.

#include "core/Component.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "ui/Button.h"

namespace Game {

class ScenarioBackControl final : public engine::Component {
  public:
    // --- Authored ---
    engine::Handle<engine::Button> backButton;

    void Back();
    bool Leaving() const { return _leaving; }

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Connection _click;
    bool _leaving = false;
};

}  // namespace Game
