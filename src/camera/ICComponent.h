#pragma once
// ICComponent: a part of the idle camera rig. It finds its controller as the
// nearest node at or above its own that carries one (remembered after the
// first lookup) and turns its listeners on when it starts or is enabled,
// once the controller is ready, and off when it is disabled.
//
// ICInputComponent adds the input switch: while inputAllowed is false the
// component ignores the pointer.

#include <memory>

#include "core/Component.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "inject/Signal.h"

namespace Core::Camera {

class IdleCameraController;

class ICComponent : public engine::Component {
  public:
    // Null when no node at or above this one carries a controller.
    IdleCameraController* controller() const;
    bool listenersEnabled() const { return _enabledListeners; }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Turning listeners on or off; nothing happens when they already are.
    void EnableListeners(bool on);
    // What a component subscribes to or drops; called only on a change.
    virtual void SetListeners(bool on) { (void)on; }

    mutable engine::Handle<IdleCameraController> _controller;
    bool _enabledListeners = false;

  private:
    void EnableWhenReady();

    engine::Connection _waitForReady;
};

class ICInputComponent : public ICComponent {
  public:
    bool _inputAllowed = true;
    // Dispatched with the new value on every write of inputAllowed.
    engine::inject::Signal<bool> onInputAllowedChanged;

    bool inputAllowed() const { return _inputAllowed; }
    void setInputAllowed(bool value) {
        _inputAllowed = value;
        onInputAllowedChanged.Dispatch(value);
    }

  protected:
    // Listens to one of the rig's pointer signals, if the rig has it; the
    // links end together with ClearPointerLinks or the component.
    template <class S, class Handler>
    void ListenToPointer(const std::shared_ptr<S>& signal, Handler handler) {
        if (signal) {
            _pointerLinks += signal->AddListener(std::move(handler));
        }
    }
    void ClearPointerLinks() { _pointerLinks.Clear(); }

  private:
    engine::Connections _pointerLinks;
};

}  // namespace Core::Camera
