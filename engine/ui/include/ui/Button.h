#pragma once
// Button: raises its click event when tapped (a primary click) while
// interactable. Its target graphic is normally its image (the image on its
// own node is taken when none was set).

#include <functional>

#include "core/Event.h"
#include "ui/Image.h"
#include "ui/PointerEvent.h"
#include "ui/Selectable.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
  public:
    Connection OnClick(std::function<void()> listener) { return _click.Connect(std::move(listener)); }
    // Drops every click listener (their connections read disconnected).
    void RemoveAllClickListeners() { _click.DisconnectAll(); }
    size_t ClickListenerCount() const { return _click.ListenerCount(); }
    // As a tap on it: nothing unless interactable.
    void Click();

    Image* TargetImage() const { return dynamic_cast<Image*>(TargetGraphic()); }

    void OnPointerClick(const PointerEvent& event) override;

  private:
    Event<> _click;
};

}  // namespace engine
