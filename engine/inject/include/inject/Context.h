#pragma once
// Context: one scene's dependency-injection scope, with its injection,
// command and mediation binders. This header brings in the whole library.
//
//     using namespace engine::inject;
//
//     class MoneySignal : public Signal<float> {};
//     class Wallet { public: float money = 0; };
//
//     class AddMoneyCommand : public Command {        // made per dispatch
//     public:
//         std::shared_ptr<Wallet> wallet;
//         float amount = 0;                           // the signal's argument
//         void Inject(Injector& in) { in(wallet, amount); }
//         void Execute() override { wallet->money += amount; }
//     };
//
//     class ShopContext : public Context {
//     public:
//         using Context::Context;
//     protected:
//         void mapBindings() override {
//             Injection().Bind<Wallet>().AsSingle();
//             Commands().Bind<MoneySignal>().To<AddMoneyCommand>();
//             Mediation().Bind<WalletView>().To<WalletMediator>();
//         }
//     };
//
//     class ShopRoot : public ContextView {                 // on the scene's root node
//     protected:
//         void Awake() override { CreateContext<ShopContext>(ContextStartup::ManualLaunch); }
//         void Start() override { GetContext()->Launch(); }
//     };
//
//     // Anywhere below the root: a View registers on Awake, gets its
//     // WalletMediator; the mediator is removed when the view is destroyed.
//     context.Injection().Get<MoneySignal>()->Dispatch(5.0f);
//
// Life of a context:
//   made by ContextView::CreateContext (it registers with the engine's
//   ContextRegistry; the first context made while there is none is the
//   first context), then mapBindings and Launch as the startup flags say;
//   views register and are mediated; when the context view goes, the
//   context removes its views' mediators, drops its command bindings and
//   retained commands, runs the deconstruct steps of its single instances
//   and leaves the registry.
// Each context binds, as values: the context view's node under the key
// ContextViewKey, and the binder itself is injectable as
// std::shared_ptr<InjectionBinder>.

#include <cstddef>
#include <memory>
#include <vector>

#include "core/Engine.h"
#include "core/Handle.h"
#include "core/Lifetime.h"
#include "core/Node.h"
#include "inject/Command.h"
#include "inject/CommandBinder.h"
#include "inject/CommandType.h"
#include "inject/ContextRegistry.h"
#include "inject/ContextStartup.h"
#include "inject/ContextView.h"
#include "inject/IView.h"
#include "inject/InjectionBinder.h"
#include "inject/InjectionError.h"
#include "inject/Injector.h"
#include "inject/MediationBinder.h"
#include "inject/Mediator.h"
#include "inject/Signal.h"
#include "inject/View.h"
#include "inject/ViewRegistration.h"

namespace engine::inject {

// The node a context's view sits on: Get<ContextViewKey>()->root.
struct ContextViewKey {
    engine::Handle<engine::Node> root;
};

class Context {
  public:
    explicit Context(ContextView& view, ContextStartup startup = ContextStartup::Automatic);
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Maps the bindings (once), then launches unless ManualLaunch is set.
    // Runs by itself at creation unless ManualMapping is set.
    void Start();
    // The standard launch: marks the context launched. Contexts that start
    // work at launch override it and call this first.
    virtual void Launch();

    bool IsMapped() const { return _mapped; }
    bool IsLaunched() const { return _launched; }
    ContextStartup StartupFlags() const { return _startup; }
    bool IsFirstContext() const;

    InjectionBinder& Injection() { return *_injection; }
    const std::shared_ptr<InjectionBinder>& SharedInjection() { return _injection; }
    CommandBinder& Commands() { return *_commands; }
    MediationBinder& Mediation() { return _mediation; }

    ContextView* GetContextView() const { return _view.Get(); }
    // The node the context view sits on (the scene's root node).
    engine::Node& ContextNode() const { return *_node; }
    engine::Engine& GetEngine() const { return _engine; }

    // View registration (ViewRegistration.h does the walk). Adding injects
    // the view, then makes its mediators; a view already added is ignored.
    void AddView(IView& view);
    void RemoveView(IView& view);
    void EnableView(IView& view);
    void DisableView(IView& view);
    // Drops a view's mediators without OnRemove (for a view being freed).
    void ForgetView(IView& view);
    bool HasView(IView& view) const;
    size_t ViewCount() const { return _views.size(); }

    // Removes views' mediators, drops command bindings, deconstructs single
    // instances, leaves the registry. Idempotent; the context view calls it.
    void Shutdown();
    bool IsShutDown() const { return _shutDown; }
    // Expires when the context shuts down (for links that outlive it).
    engine::LifetimeWatch Lifetime() const { return _lifetime.Watch(); }

  protected:
    // The mapping step: bind here. Named as the contexts built on it name it.
    virtual void mapBindings() {}

  private:
    friend class ContextView;
    struct ViewEntry;

    void AfterCreation();
    ViewEntry* FindEntry(const engine::Component& component) const;
    void RemoveEntry(ViewEntry* entry);

    engine::Engine& _engine;
    engine::Handle<ContextView> _view;
    engine::Node* _node;
    ContextStartup _startup;
    ContextRegistry& _registry;
    std::shared_ptr<InjectionBinder> _injection;
    std::unique_ptr<CommandBinder> _commands;
    MediationBinder _mediation;
    std::vector<std::unique_ptr<ViewEntry>> _views;
    std::vector<std::unique_ptr<ViewEntry>> _retired;  // removed while their mediators ran
    engine::LifetimeToken _lifetime;
    bool _mapped = false;
    bool _launched = false;
    bool _shutDown = false;
};

}  // namespace engine::inject
