#pragma once
// EngineEventBehavior: a component that relays the engine's application
// callbacks (focus, pause, quit) as events.

#include "core/Component.h"
#include "core/Event.h"

namespace Core::Utilities {

class EngineEventBehavior : public engine::Component {
  public:
    engine::Event<bool> OnApplicationFocusEvent;
    engine::Event<bool> OnApplicationPauseEvent;
    engine::Event<> OnApplicationQuitEvent;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Connections _application;
};

}  // namespace Core::Utilities
