#pragma once
// IView: what a context needs of a component that registers with it. View
// (View.h) is the usual base; a component that must derive from another
// base implements this and runs the registration itself with
// ViewRegistration.

#include "core/Component.h"

namespace engine::inject {

class Injector;

class IView {
  public:
    virtual ~IView() = default;
    virtual engine::Component& ViewComponent() = 0;
    // The view's own collaborators, given when it registers (see Injector.h).
    virtual void Inject(Injector& injector) { (void)injector; }
    virtual void PostConstruct() {}
};

}  // namespace engine::inject
