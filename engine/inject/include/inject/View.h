#pragma once
// View: a component that registers with its context (ViewRegistration.h):
// on Awake (when its component is enabled and its node active), again on
// Start as a final try, and it tells its context when it is enabled,
// disabled or destroyed. Registering injects the view (override Inject and
// PostConstruct) and makes the mediators bound to its class.
//
// Subclasses that override Awake, Start, OnEnable, OnDisable or OnDestroy
// call the View version first. A view freed without its OnDestroy having
// run still loses its mediators (without OnRemove).

#include "core/Component.h"
#include "inject/IView.h"
#include "inject/ViewRegistration.h"

namespace engine::inject {

class View : public engine::Component, public IView {
  public:
    View() = default;
    ~View() override;

    engine::Component& ViewComponent() override { return *this; }

    bool requiresContext = true;
    bool autoRegisterWithContext = true;
    bool RegisteredWithContext() const { return _registration.IsRegistered(); }
    // Enabled and on a node active in the scene.
    bool ShouldRegister() const;
    Context* GetContext() const { return _registration.RegisteredContext(); }

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    ViewRegistration _registration;
};

}  // namespace engine::inject
