#pragma once
// ViewRegistration: how a view finds its context, and the link it keeps.
//
// Add walks up from the view's node through its ancestors, at most 100
// steps, to the nearest node carrying a ContextView whose context exists,
// and adds the view there. When the walk finds none, only a final try of a
// view that requires a context goes on: it is added to the engine's first
// context if there is one; otherwise the error below is logged, followed by
// "\nView: " and the view's description, and Bubble returns false.
// Remove, Enable and Disable go to the context the view was added to (so a
// view added to the first context is removed from it too); a view that was
// never added walks up as Add does.
//
// View (View.h) uses it on Awake (Add, not final), Start (Add, final),
// OnEnable, OnDisable and OnDestroy; another component that plays a view
// calls it at the same points.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/Lifetime.h"
#include "core/Node.h"
#include "inject/IView.h"

namespace engine::inject {

class Context;

enum class ViewEvent : int32_t { Add = 0, Remove = 1, Enable = 2, Disable = 3 };

inline constexpr int MaxContextSearchSteps = 100;
inline constexpr std::string_view NoContextLoopLimitText =
    "A view couldn't find a context. Loop limit reached.";
inline constexpr std::string_view NoContextText =
    "A view was added with no context. Views must be added into the hierarchy of their ContextView lest all "
    "hell break loose.";

class ViewRegistration {
  public:
    // False only when a final Add found no context (the error is logged).
    bool Bubble(IView& view, ViewEvent event, bool finalTry, bool requiresContext = true);

    bool IsRegistered() const;
    // The context the view was added to, while both exist.
    Context* RegisteredContext() const;
    // Forgets the link without telling the context.
    void Reset();

    struct Search {
        Context* context = nullptr;
        bool loopLimitReached = false;
    };
    // The nearest existing context of a node, walking up at most 100 steps.
    static Search FindContext(engine::Node& node);

  private:
    Context* _context = nullptr;
    engine::LifetimeWatch _contextLifetime;
};

// "Name (Dotted.Type)": the node's name and the view's class.
std::string ViewDescription(IView& view);

}  // namespace engine::inject
