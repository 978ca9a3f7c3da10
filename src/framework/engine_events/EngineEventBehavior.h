#pragma once
// EngineEventBehavior: a component that relays the engine's application
// callbacks (focus, pause, quit) as events.

#include "core/Component.h"
#include "core/Event.h"

namespace Core::Utilities {

class EngineEventBehavior : public engine::Component {
  public:
    engine::EventSource<bool> OnApplicationFocusEvent() { return _focus.Source(); }
    engine::EventSource<bool> OnApplicationPauseEvent() { return _pause.Source(); }
    engine::EventSource<> OnApplicationQuitEvent() { return _quit.Source(); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Event<bool> _focus;
    engine::Event<bool> _pause;
    engine::Event<> _quit;
    engine::Connections _application;
};

}  // namespace Core::Utilities
