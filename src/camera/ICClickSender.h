#pragma once
// ICClickSender: gives a tap on the play area to what lies under it. Only
// the first finger and the primary mouse button pick; the ray from the
// controller's camera through the tap collects every collider hit up to the
// far clip distance, in the physics query's order, and the first hit whose
// receiver (ClickReceivers) is clickable gets OnClick.

#include "camera/ICComponent.h"
#include "core/Event.h"
#include "ui/PointerEvent.h"

namespace Core::Camera {

class ICClickSender : public ICInputComponent {
  public:
    void OnClick(const engine::PointerEvent& event);

  protected:
    void SetListeners(bool on) override;

  private:
    engine::Connection _clickLink;
};

}  // namespace Core::Camera
