#pragma once
// ContextView: the component on a scene's root node that owns that scene's
// context. The context goes with the component (OnDestroy, or when freed).
//
//     class GameRoot : public engine::inject::ContextView {
//     protected:
//         void Awake() override { CreateContext<GameContext>(ContextStartup::ManualLaunch); }
//         void Start() override { GetContext()->Launch(); }
//     };
//
// Views under the node find the context by walking up (ViewRegistration.h),
// so the context is made before they wake: in the context view's Awake,
// with the context view before the views on its node.

#include <cassert>
#include <memory>
#include <utility>

#include "core/Component.h"

namespace engine::inject {

class Context;

class ContextView : public engine::Component {
  public:
    ContextView() = default;
    ~ContextView() override;

    Context* GetContext() const { return _context.get(); }

    // Makes T(*this, args...), keeps it, then starts it as its startup flags
    // say (mapping may already use the context through this view).
    template <class T, class... A>
    T& CreateContext(A&&... args) {
        assert(!_context && "a context view owns one context");
        auto context = std::make_unique<T>(*this, std::forward<A>(args)...);
        T& made = *context;
        _context = std::move(context);
        StartCreated();
        return made;
    }
    // Shuts the context down and frees it now. Not from inside the context's
    // own commands or mediators: destroy the node instead (deferred).
    void DestroyContext();

  protected:
    // Subclasses that override it call this version.
    void OnDestroy() override;

  private:
    void StartCreated();

    std::unique_ptr<Context> _context;
};

}  // namespace engine::inject
