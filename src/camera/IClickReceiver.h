#pragma once
// IClickReceiver: something the player can tap in the world. The click
// sender gives a tap to the first object under the finger whose receiver is
// clickable. A receiver is found on a collider's node either as a component
// of that node or registered for it with ClickReceivers (a mediator, which
// is no component, registers for its view's node).

namespace Core::Camera {

class IClickReceiver {
  public:
    virtual ~IClickReceiver() = default;
    virtual bool clickable() const = 0;
    virtual void setClickable(bool value) = 0;
    virtual void OnClick() = 0;
};

}  // namespace Core::Camera
