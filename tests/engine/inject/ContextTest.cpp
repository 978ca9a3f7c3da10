/*
 * Runs contexts inside small scenes and checks how they map bindings, launch, adopt views and end.
 * A root component creates its context on Awake; views then join the nearest context above them,
 * or the engine's first context at Start, and receive their mediator. The shop types write each
 * step into a shared Journal whose lines give the expected order, while the plain types serve
 * tests that care only about which context owns a view. Scenes are built in a LoadScene callback,
 * and stepping the engine runs Start and completes pending destruction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "inject/Context.h"
#include "support/TestEngine.h"

using namespace engine::inject;
using engine::Node;
using engine::Scene;

namespace ctx {

// Shared by the test, the services, the commands and the mediators. release holds one callback, so
// a second waiting command would replace the first one's.
struct Journal {
    std::vector<std::string> lines;
    std::function<void()> release;
    int liveMediators = 0;
};

// --- The little shop: a service, a start sequence, a view with its mediator ---

class Wallet {
  public:
    std::shared_ptr<Journal> journal;
    int money = 0;
    void Inject(Injector& in) { in(journal); }
    // Runs after injection, so journal is already set. The line also shows when the wallet is
    // first built, which is on first need and not when it is bound.
    void PostConstruct() { journal->lines.push_back("Wallet ready"); }
    void Deconstruct() { journal->lines.push_back("Wallet deconstructed"); }
};

class StartShopSignal : public Signal<> {};
class PriceSignal : public Signal<int> {};
class Unbound {};

class OpenShopCommand : public Command {
  public:
    std::shared_ptr<Wallet> wallet;
    void Inject(Injector& in) { in(wallet); }
    void Execute() override {
        wallet->journal->lines.push_back("open");
        // AnnounceCommand later prints this amount, so "announce 100" proves that both commands
        // received the same wallet.
        wallet->money = 100;
    }
};

// Finishes later: it waits until the test releases it.
class WaitForStockCommand : public Command {
  public:
    std::shared_ptr<Journal> journal;
    void Inject(Injector& in) { in(journal); }
    void Execute() override {
        journal->lines.push_back("waiting for stock");
        Retain();
        journal->release = Releaser();
    }
};

class AnnounceCommand : public Command {
  public:
    std::shared_ptr<Wallet> wallet;
    void Inject(Injector& in) { in(wallet); }
    void Execute() override { wallet->journal->lines.push_back("announce " + std::to_string(wallet->money)); }
};

class PriceView : public View {
  public:
    std::shared_ptr<Journal> journal;
    void Inject(Injector& in) override { in(journal); }
    // Starts at -1, a value no test dispatches, so a price that arrived can be told from none.
    int shown = -1;
};

// Lives as long as its view is registered. Its journal lines show the order: injection,
// PostConstruct, OnRegister, then OnEnabled, and at the end OnRemove before destruction.
class PriceMediator : public Mediator {
  public:
    engine::Handle<PriceView> View;
    std::shared_ptr<PriceSignal> Price;
    std::shared_ptr<Wallet> wallet;
    std::shared_ptr<Journal> journal;

    // Members are filled by their types. The view itself is injectable here, which is how the
    // mediator gets the one it was made for.
    void Inject(Injector& in) { in(View, Price, wallet, journal); }
    void PostConstruct() {
        // Raised here and lowered in the destructor, so the count shows that a mediator was really
        // destroyed and not merely told OnRemove.
        ++journal->liveMediators;
        journal->lines.push_back(View ? "mediator has view" : "mediator without view");
    }
    ~PriceMediator() override { --journal->liveMediators; }
    void OnRegister() override {
        journal->lines.push_back("OnRegister");
        // The connection is kept in a member because the lambda captures this: it ends with the
        // mediator, so a later dispatch can't reach a destroyed object.
        _price = Price->AddListener([this](int price) {
            journal->lines.push_back("price " + std::to_string(price));
            View->shown = price;
        });
    }
    void OnRemove() override { journal->lines.push_back("OnRemove"); }
    void OnEnabled() override { journal->lines.push_back("OnEnabled"); }
    void OnDisabled() override { journal->lines.push_back("OnDisabled"); }

  private:
    engine::Connection _price;
};

class OtherView : public View {};
// Nothing binds Unbound, so making this mediator fails at injection.
class NeedsUnboundMediator : public Mediator {
  public:
    std::shared_ptr<Unbound> unbound;
    void Inject(Injector& in) { in(unbound); }
};

class ShopContext : public Context {
  public:
    // The base is constructed before _journal is set, and mapBindings reads _journal, so mapping
    // has to wait until construction is complete.
    ShopContext(ContextView& view, ContextStartup startup, std::shared_ptr<Journal> journal)
        : Context(view, startup), _journal(std::move(journal)) {}
    void Launch() override {
        // The base launch comes first, so the context already counts as launched when the first
        // commands run.
        Context::Launch();
        Injection().Get<StartShopSignal>()->Dispatch();
    }

  protected:
    void mapBindings() override {
        // Bound to the existing object, so everything made in this context writes into the test's
        // own Journal.
        Injection().Bind<Journal>().ToValue(_journal);
        Injection().Bind<Wallet>().AsSingle();
        // Has listeners but no commands, so it needs a binding here; StartShopSignal gets its own
        // through Commands().Bind.
        Injection().Bind<PriceSignal>().AsSingle();
        Commands()
            .Bind<StartShopSignal>()
            .To<OpenShopCommand>()
            .To<WaitForStockCommand>()
            .To<AnnounceCommand>()
            .InSequence();
        Mediation().Bind<PriceView>().To<PriceMediator>();
        Mediation().Bind<OtherView>().To<NeedsUnboundMediator>();
        // Written last, so "mapped" standing before "Wallet ready" shows that mapping only
        // declared the wallet.
        _journal->lines.push_back("mapped");
    }

  private:
    std::shared_ptr<Journal> _journal;
};

// Makes its context on Awake and launches it on Start, as a scene's root does.
class ShopRoot : public ContextView {
  public:
    // Has to be set before Awake, which passes it on to the context.
    std::shared_ptr<Journal> journal;
    ContextStartup startup = ContextStartup::ManualLaunch;

  protected:
    void Awake() override { CreateContext<ShopContext>(startup, journal); }
    void Start() override {
        // Launch dispatches the start signal, so a startup mode that has already launched must not
        // launch again here.
        if (!GetContext()->IsLaunched()) {
            GetContext()->Launch();
        }
    }
};

class PlainContext : public Context {
  public:
    using Context::Context;
};
// Creates its context with the default startup and no bindings, for tests about ownership and the
// first context rule.
class PlainRoot : public ContextView {
  protected:
    void Awake() override { CreateContext<PlainContext>(); }
};

class ProbeView : public View {};

}  // namespace ctx

using namespace ctx;

// The engine is declared first and so destroyed last. Its contexts and components hold their own
// shared pointers to the journal, which keeps it alive until they are gone.
struct ContextTest : ::testing::Test {
    testing_support::TestEngine engine;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::vector<std::string>& lines = journal->lines;

    // Call this from a scene builder, where Awake runs after the builder is done. On a node of a
    // running scene Awake runs inside AddComponent, before journal and startup are set.
    ShopRoot& AddShopRoot(Node& node, ContextStartup startup = ContextStartup::ManualLaunch) {
        auto& root = node.AddComponent<ShopRoot>();
        root.journal = journal;
        root.startup = startup;
        return root;
    }
    // The node must hold a ContextView whose context has been made, since neither pointer is
    // checked. Asking for the base type also finds ShopRoot and PlainRoot.
    Context& ContextOf(Node& node) { return *node.GetComponent<ContextView>()->GetContext(); }
    InjectionBinder& Injection(Node& node) { return ContextOf(node).Injection(); }
};

TEST_F(ContextTest, ShopContext_BindsServiceRunsRetainingSequenceAndMediatesItsView) {
    PriceView* view = nullptr;
    Node* shopNode = nullptr;
    engine.LoadScene([&](Scene& scene) {
        shopNode = &scene.CreateRoot("Shop");
        AddShopRoot(*shopNode);
        // Two levels below the root, so the view has to search up through a node without a
        // context.
        view = &shopNode->AddChild("Panel").AddChild("Price").AddComponent<PriceView>();
    });
    // Mapped while made; the view registered on Awake: injected, then mediated.
    EXPECT_EQ(lines, (std::vector<std::string>{"mapped", "Wallet ready", "mediator has view", "OnRegister",
                                               "OnEnabled"}));
    EXPECT_TRUE(view->RegisteredWithContext());
    EXPECT_EQ(view->journal, journal);
    lines.clear();

    engine->Step();  // Start launches: the sequence runs up to the waiting command
    EXPECT_EQ(lines, (std::vector<std::string>{"open", "waiting for stock"}));
    engine->StepFrames(3);
    EXPECT_EQ(lines.size(), 2u);
    // The rest of the sequence runs inside this call, with no further frame needed.
    journal->release();
    EXPECT_EQ(lines, (std::vector<std::string>{"open", "waiting for stock", "announce 100"}));

    Context& context = ContextOf(*shopNode);
    context.Injection().Get<PriceSignal>()->Dispatch(25);
    EXPECT_EQ(view->shown, 25);
    EXPECT_EQ(context.Injection().Get<ContextViewKey>()->root.Get(), shopNode);
}

TEST_F(ContextTest, DestroyedView_ItsMediatorIsRemovedAndNeverCalledAgain) {
    PriceView* view = nullptr;
    Node* shopNode = nullptr;
    engine.LoadScene([&](Scene& scene) {
        shopNode = &scene.CreateRoot("Shop");
        AddShopRoot(*shopNode);
        view = &shopNode->AddChild("Price").AddComponent<PriceView>();
    });
    // Holding the signal lets the test dispatch it after the view is gone and count its listeners.
    auto price = ContextOf(*shopNode).Injection().Get<PriceSignal>();
    ASSERT_EQ(journal->liveMediators, 1);
    lines.clear();

    // Destruction waits for the step. Start still runs in that frame, which is why "open" and
    // "waiting for stock" come before "OnDisabled".
    view->GetNode().Destroy();
    engine->Step();

    EXPECT_EQ(lines, (std::vector<std::string>{"open", "waiting for stock", "OnDisabled", "OnRemove"}));
    EXPECT_EQ(journal->liveMediators, 0);
    EXPECT_EQ(ContextOf(*shopNode).ViewCount(), 0u);
    lines.clear();
    price->Dispatch(9);
    EXPECT_TRUE(lines.empty());
    // The mediator's connection went with it, so the signal holds no listener that could call a
    // destroyed object.
    EXPECT_EQ(price->ListenerCount(), 0u);
}

// The mediator hears of changes in the view's effective state. Turning the parent off and on while
// the view itself is disabled changes nothing, so five further steps give just three lines.
TEST_F(ContextTest, EnableAndDisableOfTheView_ReachItsMediator) {
    PriceView* view = nullptr;
    engine.LoadScene([&](Scene& scene) {
        Node& shop = scene.CreateRoot("Shop");
        AddShopRoot(shop);
        view = &shop.AddChild("Price").AddComponent<PriceView>();
    });
    lines.clear();
    view->SetEnabled(false);
    view->GetNode().Parent()->SetActive(false);  // already off: nothing more
    view->GetNode().Parent()->SetActive(true);
    view->SetEnabled(true);
    view->GetNode().SetActive(false);
    EXPECT_EQ(lines, (std::vector<std::string>{"OnDisabled", "OnEnabled", "OnDisabled"}));
}

TEST_F(ContextTest, ContextEnd_RemovesMediatorsDropsRetainedCommandsAndDeconstructs) {
    Node* shopNode = nullptr;
    engine.LoadScene([&](Scene& scene) {
        shopNode = &scene.CreateRoot("Shop");
        AddShopRoot(*shopNode);
        // It sits on its own root, so it outlives the context's node and loses its mediator only
        // because the context ends.
        scene.CreateRoot("Elsewhere").AddComponent<PriceView>();  // joins the first context at Start
    });
    engine->Step();
    ASSERT_EQ(journal->liveMediators, 1);
    // Copied so that it can be called after the context, and the command it belongs to, have gone.
    auto release = journal->release;
    lines.clear();

    shopNode->Destroy();
    engine->Step();

    // There is no "OnDisabled" because the view stays active on its own node; its mediator is
    // removed before the wallet is deconstructed.
    EXPECT_EQ(lines, (std::vector<std::string>{"OnRemove", "Wallet deconstructed"}));
    EXPECT_EQ(journal->liveMediators, 0);
    EXPECT_EQ(FirstContext(*engine), nullptr);
    release();  // the retained command went with its context
    EXPECT_EQ(lines.size(), 2u);
}

// Each flag holds back one step. With ManualMapping alone, creation does nothing and Start both
// maps and launches; with both flags Start only maps. Start must also accept a context that is
// already mapped or launched, as in the Automatic case.
TEST_F(ContextTest, StartupFlags_DecideWhenMappingAndLaunchHappen) {
    struct Case {
        ContextStartup startup;
        bool mappedAtCreation;
        bool launchedAtCreation;
        bool launchedAfterStart;
    };
    const Case cases[] = {
        {ContextStartup::Automatic, true, true, true},
        {ContextStartup::ManualLaunch, true, false, false},
        {ContextStartup::ManualMapping, false, false, true},
        {ContextStartup::ManualMapping | ContextStartup::ManualLaunch, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.startup));
        // Each case has its own engine, so no context from an earlier case is left to affect the
        // first context rule.
        testing_support::TestEngine local;
        Context* context = nullptr;
        local.LoadScene([&](Scene& scene) { scene.CreateRoot("Root"); });
        Node& root = *local->Scenes().ActiveScene()->FindRoot("Root");
        auto& view = root.AddComponent<ContextView>();
        // A plain ContextView makes no context by itself, so the test makes one with the flags of
        // this case.
        context = &view.CreateContext<PlainContext>(c.startup);
        EXPECT_EQ(context->IsMapped(), c.mappedAtCreation);
        EXPECT_EQ(context->IsLaunched(), c.launchedAtCreation);
        // Called directly instead of stepping the engine, which separates the effect of Start from
        // that of creation.
        context->Start();
        EXPECT_TRUE(context->IsMapped());
        EXPECT_EQ(context->IsLaunched(), c.launchedAfterStart);
        context->Launch();
        EXPECT_TRUE(context->IsLaunched());
    }
}

TEST_F(ContextTest, FirstContextRule_FirstMadeIsFirst_UntilItsViewIsDestroyed) {
    Node* a = nullptr;
    Node* b = nullptr;
    engine.LoadScene([&](Scene& scene) {
        // A is added before B, and that order alone decides which is first.
        a = &scene.CreateRoot("A");
        a->AddComponent<PlainRoot>();
        b = &scene.CreateRoot("B");
        b->AddComponent<PlainRoot>();
    });
    EXPECT_TRUE(ContextOf(*a).IsFirstContext());
    EXPECT_FALSE(ContextOf(*b).IsFirstContext());

    a->Destroy();
    engine->Step();
    // The survivor does not take over: the next context made does.
    EXPECT_EQ(FirstContext(*engine), nullptr);
    // Being first is settled when a context is made, so B keeps its status although no first
    // context exists now.
    EXPECT_FALSE(ContextOf(*b).IsFirstContext());
    Node& c = engine->Scenes().ActiveScene()->CreateRoot("C");
    // The scene is already running, so Awake makes the context within this call and it can be
    // checked on the next line.
    c.AddComponent<PlainRoot>();
    EXPECT_TRUE(ContextOf(c).IsFirstContext());

    // A scene load replaces the scene and its contexts: the new scene's is first.
    engine->Scenes().SetBuildList(
        {{"Next", [](Scene& scene) { scene.CreateRoot("D").AddComponent<PlainRoot>(); }}});
    engine->Scenes().LoadNow(0);
    Node& d = *engine->Scenes().ActiveScene()->FindRoot("D");
    EXPECT_TRUE(ContextOf(d).IsFirstContext());
}

// Each engine keeps its own first context, so engines running side by side in one process don't
// compete for it.
TEST_F(ContextTest, FirstContextRule_IsPerEngine) {
    engine.LoadScene([&](Scene& scene) { scene.CreateRoot("A").AddComponent<PlainRoot>(); });
    testing_support::TestEngine other;
    EXPECT_EQ(FirstContext(*other), nullptr);
    other.LoadScene([&](Scene& scene) { scene.CreateRoot("B").AddComponent<PlainRoot>(); });
    EXPECT_TRUE(ContextOf(*other->Scenes().ActiveScene()->FindRoot("B")).IsFirstContext());
    EXPECT_TRUE(ContextOf(*engine->Scenes().ActiveScene()->FindRoot("A")).IsFirstContext());
}

// The search stops at the first context it meets: the deep view passes "Deep" and stops at
// "Inner", although "Outer" also lies above it.
TEST_F(ContextTest, ViewJoinsTheNearestContextUpItsAncestors) {
    ProbeView* inner = nullptr;
    ProbeView* outer = nullptr;
    Node* outerRoot = nullptr;
    Node* innerNode = nullptr;
    engine.LoadScene([&](Scene& scene) {
        outerRoot = &scene.CreateRoot("Outer");
        outerRoot->AddComponent<PlainRoot>();
        outer = &outerRoot->AddChild("Child").AddComponent<ProbeView>();
        innerNode = &outerRoot->AddChild("Inner");
        innerNode->AddComponent<PlainRoot>();
        inner = &innerNode->AddChild("Deep").AddChild("Deeper").AddComponent<ProbeView>();
    });
    EXPECT_EQ(outer->GetContext(), &ContextOf(*outerRoot));
    EXPECT_EQ(inner->GetContext(), &ContextOf(*innerNode));
}

TEST_F(ContextTest, ViewWithoutContextAbove_JoinsTheFirstContextOnStart_AndLeavesItWhenDestroyed) {
    PriceView* stray = nullptr;
    Node* shopNode = nullptr;
    engine.LoadScene([&](Scene& scene) {
        shopNode = &scene.CreateRoot("Shop");
        AddShopRoot(*shopNode);
        // A root of its own has no ancestors to search, so only the first context is left to join.
        stray = &scene.CreateRoot("Stray").AddComponent<PriceView>();
    });
    EXPECT_FALSE(stray->RegisteredWithContext());  // Awake is not the final try
    engine->Step();
    EXPECT_EQ(stray->GetContext(), &ContextOf(*shopNode));
    EXPECT_EQ(journal->liveMediators, 1);
    lines.clear();

    // Leaving must use the context remembered when the view joined; a new search upwards would
    // find none and leave the mediator behind.
    stray->GetNode().Destroy();
    engine->Step();
    // Removed from the context it joined, though no context is above it.
    EXPECT_EQ(lines, (std::vector<std::string>{"OnDisabled", "OnRemove"}));
    EXPECT_EQ(journal->liveMediators, 0);
    EXPECT_EQ(ContextOf(*shopNode).ViewCount(), 0u);
}

TEST_F(ContextTest, ViewWithNoContextAnywhere_LogsTheErrorOnStart) {
    struct Case {
        // The number of nodes from "Top" to "Leaf", both included: 2 adds no levels between them,
        // 100 adds 98.
        int depth;
        std::string expected;
    };
    const Case cases[] = {
        {2,
         "A view was added with no context. Views must be added into the hierarchy of their ContextView lest "
         "all hell break loose.\nView: Leaf (ctx.ProbeView)"},
        {100, "A view couldn't find a context. Loop limit reached.\nView: Leaf (ctx.ProbeView)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        testing_support::TestEngine local;
        engine::CaptureLog log;
        ProbeView* view = nullptr;
        local.LoadScene([&](Scene& scene) {
            Node* node = &scene.CreateRoot("Top");
            for (int i = 2; i < c.depth; ++i) {
                node = &node->AddChild("Level");
            }
            view = &node->AddChild("Leaf").AddComponent<ProbeView>();
        });
        // Awake has failed to find a context by now but stays silent, because one may still appear
        // before Start.
        EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
        local->Step();
        EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{c.expected});
        EXPECT_FALSE(view->RegisteredWithContext());
    }
}

TEST_F(ContextTest, MediatorWithMissingBinding_IsLoggedAndSkipped_TheViewStaysRegistered) {
    engine::CaptureLog log;
    OtherView* view = nullptr;
    engine.LoadScene([&](Scene& scene) {
        Node& shop = scene.CreateRoot("Shop");
        AddShopRoot(shop);
        view = &shop.AddChild("Other").AddComponent<OtherView>();
    });
    // Registration and mediation are separate: the missing mediator costs the view its behaviour
    // but not its place in the context.
    EXPECT_TRUE(view->RegisteredWithContext());
    EXPECT_TRUE(log.Contains("No binding for ctx.Unbound (needed by ctx.NeedsUnboundMediator)"));
}

TEST_F(ContextTest, CrossContextBinding_OutlivesTheContextThatMadeIt_UntilUnbound) {
    Node* a = nullptr;
    Node* b = nullptr;
    engine.LoadScene([&](Scene& scene) {
        a = &scene.CreateRoot("A");
        a->AddComponent<PlainRoot>();
        b = &scene.CreateRoot("B");
        b->AddComponent<PlainRoot>();
    });
    // Made in B, which isn't the first context, and still visible to A; the Journal below stays
    // private to B.
    Injection(*b).Bind<Wallet>().AsSingle().AcrossContexts();
    Injection(*b).Bind<Journal>().ToValue(journal);
    // Collaborators come from the context that asks: A has no journal.
    EXPECT_THROW(Injection(*a).Get<Wallet>(), InjectionError);
    // The failed attempt from A must leave no half-built wallet behind, so B's request builds it
    // and A then receives the same instance.
    auto wallet = Injection(*b).Get<Wallet>();
    EXPECT_EQ(Injection(*a).Get<Wallet>(), wallet);

    b->Destroy();
    engine->Step();
    // B's end must not deconstruct a shared instance, so "Wallet ready" is still the only line.
    EXPECT_EQ(Injection(*a).Get<Wallet>(), wallet);
    EXPECT_EQ(lines, std::vector<std::string>{"Wallet ready"});

    // Any context that sees the shared binding may remove it. Unbinding is what triggers
    // Deconstruct, even though the test still holds a pointer to the wallet.
    EXPECT_TRUE(Injection(*a).Unbind<Wallet>());
    EXPECT_FALSE(Injection(*a).HasBinding<Wallet>());
    EXPECT_EQ(lines, (std::vector<std::string>{"Wallet ready", "Wallet deconstructed"}));
}

TEST_F(ContextTest, ViewAwakeBeforeItsContextExists_JoinsItOnStart_AndViewsMadeWhileMappingJoinAtOnce) {
    ProbeView* early = nullptr;
    Node* rootNode = nullptr;
    engine.LoadScene([&](Scene& scene) {
        rootNode = &scene.CreateRoot("Root");
        early = &rootNode->AddComponent<ProbeView>();  // before the context view on the same node
        rootNode->AddComponent<PlainRoot>();
    });
    EXPECT_FALSE(early->RegisteredWithContext());
    // Start is the view's second try, and by then the context view on the same node has made its
    // context.
    engine->Step();
    EXPECT_EQ(early->GetContext(), &ContextOf(*rootNode));

    // A context whose mapping adds a view to its own node (as a context that
    // attaches helpers to its root does).
    struct AddsViewContext : Context {
        using Context::Context;
        ProbeView* added = nullptr;
        // Runs while CreateContext is still working, and the view wakes within AddComponent. The
        // node must therefore already lead to its context before mapping begins, or the view would
        // not find it until Start.
        void mapBindings() override { added = &ContextNode().AddComponent<ProbeView>(); }
    };
    Node& other = engine->Scenes().ActiveScene()->CreateRoot("Other");
    auto& made =
        other.AddComponent<ContextView>().CreateContext<AddsViewContext>(ContextStartup::ManualLaunch);
    // Checked without a step in between, so joining at Start can't be what makes this pass.
    EXPECT_EQ(made.added->GetContext(), &made);
}
