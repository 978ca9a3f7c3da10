#pragma once
// ContextRegistry: the contexts of one engine, the first context among them
// and the bindings that every context sees (an engine extension, so each
// engine, and so each test, has its own).
//
// The first context made while there is none is the first context; when it
// goes (its context view is destroyed), the next context made becomes first.

#include <memory>
#include <vector>

#include "core/Engine.h"
#include "inject/detail/BindingTable.h"

namespace engine::inject {

class Context;

class ContextRegistry : public engine::EngineExtension {
  public:
    explicit ContextRegistry(engine::Engine& engine);
    ~ContextRegistry() override;

    Context* FirstContext() const { return _first; }
    // Live contexts, oldest first.
    const std::vector<Context*>& Contexts() const { return _contexts; }
    const std::shared_ptr<detail::BindingTable>& AcrossContexts() const { return _acrossContexts; }

  private:
    friend class Context;
    void Added(Context& context);
    void Removed(Context& context);

    std::vector<Context*> _contexts;
    Context* _first = nullptr;
    std::shared_ptr<detail::BindingTable> _acrossContexts;
};

// The first context of the engine, or null.
Context* FirstContext(engine::Engine& engine);

}  // namespace engine::inject
