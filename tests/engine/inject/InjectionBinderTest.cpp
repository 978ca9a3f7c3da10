/*
 * Exercises the injection binder through small probe classes that write down what is done to them.
 * A probe names its collaborators in Inject; the binder fills them, calls PostConstruct, and calls
 * Deconstruct when it lets a single instance go. The fixture binds one Journal as a value, so the
 * probes that take it write to the same list, and the order of its lines shows the order of making
 * and letting go. Tests bind first and then call Get, since collaborators are made while the
 * object that needs them is being injected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inject/InjectionBinder.h"

using namespace engine::inject;

namespace probe {

// Where the probes write what happened; bound as a value by the fixture.
struct Journal {
    std::vector<std::string> lines;
};

class IClock {
  public:
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
class ITicker {
  public:
    virtual ~ITicker() = default;
    virtual int Ticks() const = 0;
};
class Clock : public IClock, public ITicker {
  public:
    std::shared_ptr<Journal> journal;
    // Optional, so a missing Journal is no error here; the pointer then stays null and Note drops
    // the line.
    void Inject(Injector& in) { in.Optional(journal); }
    int Now() const override { return 7; }
    int Ticks() const override { return 3; }
    void PostConstruct() { Note("Clock.PostConstruct"); }
    void Deconstruct() { Note("Clock.Deconstruct"); }
    void Note(const std::string& line) {
        if (journal) {
            journal->lines.push_back(line);
        }
    }
};

class Service {
  public:
    std::shared_ptr<Journal> journal;
    std::shared_ptr<IClock> clock;
    bool clockSetAtPostConstruct = false;
    void Inject(Injector& in) {
        // The journal must come first, because the next line writes through it. That line is
        // written before the clock is asked for, so anything the clock logs while being made lands
        // after "Service.Inject".
        in(journal);
        journal->lines.push_back("Service.Inject");
        in(clock);
    }
    void PostConstruct() {
        // Stored at this moment because a later look at clock could not tell whether it was filled
        // before or after PostConstruct.
        clockSetAtPostConstruct = clock != nullptr;
        journal->lines.push_back("Service.PostConstruct");
    }
    void Deconstruct() { journal->lines.push_back("Service.Deconstruct"); }
};

class NeedsMissing {
  public:
    std::shared_ptr<ITicker> ticker;
    void Inject(Injector& in) { in(ticker); }
};

class Counter {
  public:
    int value = 0;
};

// Declared ahead so that B can hold a pointer to it. Each of the two asks for the other, so making
// either one leads back to itself.
class A;
class B {
  public:
    std::shared_ptr<A> a;
    void Inject(Injector& in) { in(a); }
};
class A {
  public:
    std::shared_ptr<B> b;
    void Inject(Injector& in) { in(b); }
};

// The shortest circle: the type asks for itself.
class Loop {
  public:
    std::shared_ptr<Loop> next;
    void Inject(Injector& in) { in(next); }
};

class Optionals {
  public:
    std::shared_ptr<ITicker> ticker;
    std::shared_ptr<Counter> counter;
    std::shared_ptr<InjectionBinder> binder;
    // Starts as true, so reading false later proves that the result of Optional was stored.
    bool tickerFound = true;
    void Inject(Injector& in) {
        tickerFound = in.Optional(ticker);
        // One call can fill several members.
        in(counter, binder);
    }
};

}  // namespace probe

using namespace probe;

struct InjectionBinderTest : ::testing::Test {
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    // Refers to the vector inside the Journal made one line up, so journal must be declared first
    // and must not be pointed at another Journal afterwards.
    std::vector<std::string>& lines = journal->lines;
    std::shared_ptr<InjectionBinder> binder = InjectionBinder::Create();
    void SetUp() override { binder->Bind<Journal>().ToValue(journal); }
};

TEST_F(InjectionBinderTest, MadeInstance_ReceivesCollaboratorsBeforePostConstruct) {
    binder->Bind<IClock>().To<Clock>().AsSingle();
    binder->Bind<Service>().AsSingle();

    // Service.Inject runs first and asks for IClock; the Clock is then made completely, its
    // PostConstruct included, before control returns to Service and its own PostConstruct runs.
    auto service = binder->Get<Service>();

    ASSERT_NE(service->clock, nullptr);
    EXPECT_EQ(service->clock->Now(), 7);
    EXPECT_TRUE(service->clockSetAtPostConstruct);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Service.Inject", "Clock.PostConstruct", "Service.PostConstruct"}));
}

TEST_F(InjectionBinderTest, SingleIsSharedAndNewPerRequestIsNot) {
    binder->Bind<Counter>().AsSingle();
    EXPECT_EQ(binder->Get<Counter>(), binder->Get<Counter>());

    // Binding the same contract again replaces the earlier binding, so the shared Counter no
    // longer answers.
    binder->Bind<Counter>().AsNewPerRequest();
    // Both results stay alive during the comparison, so a reused address cannot make two objects
    // look like one.
    EXPECT_NE(binder->Get<Counter>(), binder->Get<Counter>());
    binder->Bind<Counter>();  // the default
    EXPECT_NE(binder->Get<Counter>(), binder->Get<Counter>());
}

TEST_F(InjectionBinderTest, TwoContracts_ShareOneInstance_MadeOnce) {
    binder->Bind<IClock, ITicker>().To<Clock>().AsSingle();

    auto ticker = binder->Get<ITicker>();
    auto clock = binder->Get<IClock>();

    // The two pointers have unrelated interface types and point at different base parts of the
    // object, so both are cast to Clock before they are compared.
    EXPECT_EQ(dynamic_cast<Clock*>(clock.get()), dynamic_cast<Clock*>(ticker.get()));
    EXPECT_EQ(ticker->Ticks(), 3);  // the pointer is adjusted to the second base
    EXPECT_EQ(lines, (std::vector<std::string>{"Clock.PostConstruct"}));
}

TEST_F(InjectionBinderTest, ValueAndFactory) {
    auto counter = std::make_shared<Counter>();
    counter->value = 41;
    binder->Bind<Counter>().ToValue(counter);
    EXPECT_EQ(binder->Get<Counter>(), counter);

    int made = 0;
    // No lifetime is chosen here, and the factory runs once per request: two Gets leave made at 2.
    binder->Bind<IClock>().ToFactory([&made] {
        ++made;
        return std::make_shared<Clock>();
    });
    binder->Get<IClock>();
    binder->Get<IClock>();
    EXPECT_EQ(made, 2);
    // A made-by-factory instance is injected like any other.
    EXPECT_EQ(lines, (std::vector<std::string>{"Clock.PostConstruct", "Clock.PostConstruct"}));
}

TEST_F(InjectionBinderTest, MissingBinding_ThrowsNamingTheTypeInDottedForm) {
    try {
        binder->Get<IClock>();
        // FAIL returns from the test and throws nothing, so the catch below cannot swallow it.
        FAIL() << "no error";
    } catch (const InjectionError& error) {
        EXPECT_STREQ(error.what(), "No binding for probe.IClock");
    }
    // NeedsMissing itself is bound, so the request gets as far as its Inject. The failure then
    // concerns ITicker, and the message adds the type that asked for it.
    binder->Bind<NeedsMissing>();
    try {
        binder->Get<NeedsMissing>();
        FAIL() << "no error";
    } catch (const InjectionError& error) {
        EXPECT_STREQ(error.what(), "No binding for probe.ITicker (needed by probe.NeedsMissing)");
    }
    binder->Bind<IClock>();  // a contract bound to no type
    EXPECT_THROW(binder->Get<IClock>(), InjectionError);
    // TryGet answers an unbound contract with null where Get throws.
    EXPECT_EQ(binder->TryGet<ITicker>(), nullptr);
}

TEST_F(InjectionBinderTest, Optional_LeavesUnboundMember_AndBinderInjectsItself) {
    binder->Bind<Optionals>();
    binder->Bind<Counter>().AsSingle();

    auto made = binder->Get<Optionals>();

    EXPECT_FALSE(made->tickerFound);
    EXPECT_EQ(made->ticker, nullptr);
    // Holds only because Counter is bound as single; under the default lifetime this Get would
    // make another one.
    EXPECT_EQ(made->counter, binder->Get<Counter>());
    EXPECT_EQ(made->binder, binder);
}

TEST_F(InjectionBinderTest, UnbindAndReplace_DeconstructTheLetGoInstance) {
    binder->Bind<IClock>().To<Clock>().AsSingle();
    // Keeping first alive means second cannot be given the same address. It also shows that
    // Deconstruct follows from the binder letting go, not from the last pointer disappearing.
    auto first = binder->Get<IClock>();
    binder->Bind<IClock>().To<Clock>().AsSingle();  // replaces
    auto second = binder->Get<IClock>();
    EXPECT_NE(first, second);
    EXPECT_TRUE(binder->Unbind<IClock>());
    EXPECT_FALSE(binder->HasBinding<IClock>());
    EXPECT_FALSE(binder->Unbind<IClock>());
    EXPECT_EQ(lines, (std::vector<std::string>{"Clock.PostConstruct", "Clock.Deconstruct",
                                               "Clock.PostConstruct", "Clock.Deconstruct"}));
}

TEST_F(InjectionBinderTest, Close_DeconstructsSingleInstancesNewestFirst) {
    binder->Bind<IClock>().To<Clock>().AsSingle();
    binder->Bind<Service>().AsSingle();
    binder->Get<Service>();  // makes the clock first
    // Drops the lines written while making, so only those from Close are compared.
    lines.clear();

    binder->Close();

    // Service goes before the Clock it uses, so its collaborator has not yet been deconstructed
    // when its own Deconstruct runs.
    EXPECT_EQ(lines, (std::vector<std::string>{"Service.Deconstruct", "Clock.Deconstruct"}));
    EXPECT_FALSE(binder->HasBinding<Service>());
}

TEST_F(InjectionBinderTest, AcrossContexts_SeenByEveryBinder_OwnBindingsFirst) {
    // Both binders receive this table and keep their own bindings beside it.
    auto across = std::make_shared<engine::inject::detail::BindingTable>();
    auto one = InjectionBinder::Create(across);
    auto two = InjectionBinder::Create(across);

    one->Bind<Counter>().AsSingle().AcrossContexts();
    EXPECT_EQ(one->Get<Counter>(), two->Get<Counter>());

    two->Bind<Counter>().AsSingle();  // its own binding hides the shared one
    EXPECT_NE(one->Get<Counter>(), two->Get<Counter>());

    EXPECT_TRUE(two->Unbind<Counter>());  // its own first
    EXPECT_EQ(one->Get<Counter>(), two->Get<Counter>());
    // The shared binding was added through one, yet two can remove it, and it is then gone for
    // both.
    EXPECT_TRUE(two->Unbind<Counter>());  // then the shared one
    EXPECT_FALSE(one->HasBinding<Counter>());

    // Closing a binder leaves the shared bindings.
    one->Bind<Counter>().AcrossContexts().AsSingle();
    one->Close();
    EXPECT_TRUE(two->HasBinding<Counter>());
}

TEST_F(InjectionBinderTest, CollaboratorsInACircle_AreAnErrorNamingTheType) {
    binder->Bind<A>().AsSingle();
    binder->Bind<B>().AsSingle();
    try {
        // Making A asks for B, making B asks for A again, and A is still unfinished, so the
        // request fails.
        binder->Get<A>();
        FAIL() << "no error";
    } catch (const InjectionError& error) {
        EXPECT_STREQ(error.what(),
                     "probe.A is needed while it is being made: its collaborators go round in a circle");
    }
    // Nothing half-made stays behind.
    binder->Bind<A>().AsSingle();
    // B is now supplied as a finished object, so making A no longer leads back to A.
    binder->Bind<B>().ToValue(std::make_shared<B>());
    EXPECT_EQ(binder->Get<A>()->b, binder->Get<B>());

    // Loop keeps the default lifetime, so no stored instance could end the recursion; the error
    // has to come from noticing that the type is already being made.
    binder->Bind<Loop>();
    EXPECT_THROW(binder->Get<Loop>(), InjectionError);
}

TEST_F(InjectionBinderTest, InjectInto_FillsAnObjectMadeElsewhere) {
    binder->Bind<IClock>().To<Clock>().AsSingle();
    Service service;  // made here, not by the binder
    // InjectInto also runs PostConstruct, which is what sets the flag checked below.
    binder->InjectInto(service);
    EXPECT_NE(service.clock, nullptr);
    EXPECT_TRUE(service.clockSetAtPostConstruct);
}
