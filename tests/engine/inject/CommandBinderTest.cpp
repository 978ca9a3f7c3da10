/*
 * Exercises commands bound to signals: dispatching a signal creates the bound commands, injects
 * them and runs them in parallel or in sequence. The commands write what they do into a shared
 * Journal, and the tests compare its lines with the expected order. Commands that finish later
 * leave a callback in the Journal, which a test calls to let the run go on. The remaining tests
 * cover failing, throwing and unbinding in the middle of a run, and clearing the binder while a
 * command is retained.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Log.h"
#include "inject/CommandBinder.h"
#include "inject/Signal.h"
#include "support/TestEngine.h"

using namespace engine::inject;

namespace cmd {

// The one object that the test and its commands share. Releasers are appended as commands wait, so
// the front one belongs to the command that has waited longest.
struct Journal {
    std::vector<std::string> lines;
    std::vector<std::function<void()>> releasers;
    CommandBinder* binder = nullptr;
};

class StartSignal : public Signal<> {};
class AmountSignal : public Signal<int, std::string> {};
class Unbound {};

class Noting : public Command {
  public:
    std::shared_ptr<Journal> journal;
    // A derived class that declares its own Inject hides this one and has to call Noting::Inject,
    // or journal stays null and Note fails.
    void Inject(Injector& in) { in(journal); }
    void Note(const std::string& line) { journal->lines.push_back(line); }
};

// The letter is a template argument so that Step<'a'> and Step<'b'> are separate types, as
// bindings name commands by type.
template <char Name>
class Step : public Noting {
  public:
    void Execute() override { Note(std::string(1, Name)); }
};

class Waiting : public Noting {
  public:
    void Execute() override {
        Note("waiting");
        // Retain marks the command as unfinished after Execute returns; a sequence stops here
        // until the releaser in the journal is called.
        Retain();
        journal->releasers.push_back(Releaser());
    }
};

class RetainsAndReleasesAtOnce : public Noting {
  public:
    void Execute() override {
        Retain();
        Note("at once");
        // Released before Execute has returned, which must advance the sequence exactly once,
        // neither hanging it nor running the next command twice.
        Release();
    }
};

class Failing : public Noting {
  public:
    void Execute() override {
        Note("failing");
        Fail();
    }
};

class Throwing : public Noting {
  public:
    void Execute() override {
        Note("throws");
        throw std::runtime_error("broken");
    }
};

class FailsLater : public Noting {
  public:
    void Execute() override {
        Retain();
        // The lambda holds a plain this, so it may be called only while the command is still
        // retained.
        journal->releasers.push_back([this] { Fail(); });
    }
};

class ReadsArguments : public Noting {
  public:
    int amount = 0;
    std::string label;
    // Starts at zero in each instance, so "run 1" on a second dispatch shows that a new command
    // was made.
    int runs = 0;
    void Inject(Injector& in) {
        Noting::Inject(in);
        // Matched by type: the int and the string come from the arguments of the dispatch, while
        // the journal comes from a binding.
        in(amount, label);
    }
    void Execute() override { Note(label + std::to_string(amount) + " run " + std::to_string(++runs)); }
};

class NeedsUnbound : public Noting {
  public:
    std::shared_ptr<Unbound> unbound;
    void Inject(Injector& in) {
        Noting::Inject(in);
        in(unbound);
    }
    void Execute() override { Note("needs unbound ran"); }
};

class UnbindsItsSignal : public Noting {
  public:
    void Execute() override {
        // Removes the binding that is being run, so the run must not depend on the binding staying
        // in the binder.
        journal->binder->Unbind<StartSignal>();
        Note("unbound");
    }
};

// A service started by a boot step: made when a command first receives it.
class Module {
  public:
    std::shared_ptr<Journal> journal;
    void Inject(Injector& in) { in(journal); }
    void PostConstruct() { journal->lines.push_back("module started"); }
};

// The two generic boot steps, as the boot code writes them on this API.
template <class T>
class MakesModule : public Command {
  public:
    std::shared_ptr<T> module;
    void Inject(Injector& in) { in(module); }
    // Nothing is left to do here: injecting module already had the binder build it and call its
    // PostConstruct.
    void Execute() override {}
};
template <class S>
class DispatchesSignal : public Command {
  public:
    std::shared_ptr<S> signal;
    // Optional leaves the pointer null when nothing binds the signal, where a plain request would
    // fail the injection and log an error.
    void Inject(Injector& in) { in.Optional(signal); }
    void Execute() override {
        if (signal) {
            signal->Dispatch();
        }
    }
};
class DoneSignal : public Signal<> {};
class UnboundSignal : public Signal<> {};

}  // namespace cmd

using namespace cmd;

// Member order matters. lines refers into journal, and commands is built on injection and engine,
// so it comes last and is destroyed first.
struct CommandBinderTest : ::testing::Test {
    testing_support::TestEngine engine;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::vector<std::string>& lines = journal->lines;
    std::shared_ptr<InjectionBinder> injection = InjectionBinder::Create();
    std::unique_ptr<CommandBinder> commands = std::make_unique<CommandBinder>(*injection, *engine);

    void SetUp() override {
        // Commands receive the same Journal the test reads, so this binding must exist before the
        // first dispatch.
        injection->Bind<Journal>().ToValue(journal);
        journal->binder = commands.get();
    }
    template <class S>
    S& SignalOf() {
        // Returning a reference is sound because the signal is bound as a single instance, which
        // the binder keeps after the temporary pointer is gone.
        return *injection->Get<S>();
    }
    // Needs at least one waiting releaser. The entry is taken out before the call because
    // releasing can run the next commands at once, and they may append to this same vector.
    void ReleaseOldest() {
        auto releaser = journal->releasers.front();
        journal->releasers.erase(journal->releasers.begin());
        releaser();
    }
};

TEST_F(CommandBinderTest, EachDispatch_MakesNewCommandsInjectedWithBindingsAndArgumentsByType) {
    // ReadsArguments takes an int and a string, the two argument types of AmountSignal.
    commands->Bind<AmountSignal>().To<ReadsArguments>();
    EXPECT_TRUE(injection->HasBinding<AmountSignal>());  // bound as a single instance on the way

    SignalOf<AmountSignal>().Dispatch(30, "gold ");
    SignalOf<AmountSignal>().Dispatch(5, "gems ");

    EXPECT_EQ(lines, (std::vector<std::string>{"gold 30 run 1", "gems 5 run 1"}));
}

TEST_F(CommandBinderTest, Parallel_RunsAllInBindingOrder_RetainedOnesDoNotHoldTheOthers) {
    commands->Bind<StartSignal>().To<Step<'a'>>().To<Waiting>().To<Step<'b'>>();
    SignalOf<StartSignal>().Dispatch();
    // In parallel mode "b" runs although the command before it is still retained.
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "waiting", "b"}));
    EXPECT_EQ(commands->RetainedCount(), 1u);
    ReleaseOldest();
    EXPECT_EQ(commands->RetainedCount(), 0u);
}

TEST_F(CommandBinderTest, Sequence_EachCommandStartsWhenThePreviousFinishedOrReleased) {
    commands->Bind<StartSignal>()
        .To<Step<'a'>>()
        .To<Waiting>()
        .To<RetainsAndReleasesAtOnce>()
        .To<Step<'b'>>()
        .InSequence();

    SignalOf<StartSignal>().Dispatch();
    // The third and fourth commands have not started; one retained command is all that is pending.
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "waiting"}));
    EXPECT_EQ(commands->RetainedCount(), 1u);

    engine->Step();  // time passes; the sequence waits
    EXPECT_EQ(lines.size(), 2u);

    ReleaseOldest();
    // One release carries the run to its end: "at once" releases itself inside Execute and "b"
    // follows without another call or frame.
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "waiting", "at once", "b"}));
    EXPECT_EQ(commands->RetainedCount(), 0u);
}

TEST_F(CommandBinderTest, Sequence_RunsOfSeparateDispatchesAreIndependent) {
    // Both runs stop at Waiting before their arguments are read, so arguments shared between
    // dispatches would show the second pair twice.
    commands->Bind<AmountSignal>().To<Waiting>().To<ReadsArguments>().InSequence();
    SignalOf<AmountSignal>().Dispatch(1, "first ");
    SignalOf<AmountSignal>().Dispatch(2, "second ");
    EXPECT_EQ(commands->RetainedCount(), 2u);

    ReleaseOldest();
    ReleaseOldest();
    // Each run kept its own arguments while it waited.
    EXPECT_EQ(lines, (std::vector<std::string>{"waiting", "waiting", "first 1 run 1", "second 2 run 1"}));
}

TEST_F(CommandBinderTest, FailedCommand_StopsItsSequence) {
    struct Case {
        const char* name;
        std::function<void(CommandBinding&)> bind;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"fails in Execute",
         [](CommandBinding& b) { b.To<Step<'a'>>().To<Failing>().To<Step<'b'>>(); },
         {"a", "failing"}},
        {"fails after retaining",
         [](CommandBinding& b) { b.To<Step<'a'>>().To<FailsLater>().To<Step<'b'>>(); },
         {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        // The fixture is reused between cases, so the last binding has to go or its commands would
        // run too. On the first pass there is nothing to unbind.
        commands->Unbind<StartSignal>();
        // InSequence is set before the commands are added here and after them in other tests; both
        // orders must work.
        c.bind(commands->Bind<StartSignal>().InSequence());
        SignalOf<StartSignal>().Dispatch();
        // For FailsLater this calls the stored Fail; the other case leaves no releasers and skips
        // the loop.
        while (!journal->releasers.empty()) {
            ReleaseOldest();
        }
        EXPECT_EQ(lines, c.expected);
        EXPECT_EQ(commands->RetainedCount(), 0u);
    }
}

// A throw counts as a failure of that command: in a sequence "b" doesn't run, in parallel it does.
// With a handler set, the error goes there and the log stays empty.
TEST_F(CommandBinderTest, ThrowingCommand_FailsNamedInTheLogOrToTheHandler_NothingReachesTheDispatcher) {
    struct Case {
        const char* name;
        bool sequence;
        bool handled;
        std::vector<std::string> expected;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"sequence", true, false, {"a", "throws"}},
             {"parallel", false, false, {"a", "throws", "b"}},
             {"sequence with a handler", true, true, {"a", "throws", "handled cmd.Throwing: broken"}},
         }) {
        SCOPED_TRACE(c.name);
        engine::CaptureLog log;
        lines.clear();
        commands->Unbind<StartSignal>();
        CommandBinding& binding =
            commands->Bind<StartSignal>().To<Step<'a'>>().To<Throwing>().To<Step<'b'>>();
        if (c.sequence) {
            binding.InSequence();
        }
        if (c.handled) {
            binding.OnCommandError([this](const CommandType& type, const std::exception& error) {
                lines.push_back("handled " + type.Name() + ": " + error.what());
            });
        }
        SignalOf<StartSignal>().Dispatch();
        EXPECT_EQ(lines, c.expected);
        EXPECT_EQ(log.Texts(engine::LogLevel::Error),
                  c.handled ? std::vector<std::string>{}
                            : std::vector<std::string>{"Command cmd.Throwing failed: broken"});
    }
}

TEST_F(CommandBinderTest, CommandWithMissingBinding_IsLoggedNamingTheType_AndTheSequenceGoesOn) {
    engine::CaptureLog log;
    // A command that can't be injected is skipped without running, and "b" still follows. That
    // differs from a command calling Fail or throwing, which ends its sequence.
    commands->Bind<StartSignal>().To<NeedsUnbound>().To<Step<'b'>>().InSequence();

    SignalOf<StartSignal>().Dispatch();

    EXPECT_EQ(lines, (std::vector<std::string>{"b"}));
    EXPECT_TRUE(log.Contains("No binding for cmd.Unbound (needed by cmd.NeedsUnbound)"));
}

TEST_F(CommandBinderTest, Unbind_StopsNewRuns_ButARunUnderWayFinishes) {
    commands->Bind<StartSignal>().To<Waiting>().To<Step<'b'>>().InSequence();
    SignalOf<StartSignal>().Dispatch();
    EXPECT_TRUE(commands->Unbind<StartSignal>());

    SignalOf<StartSignal>().Dispatch();
    // There is one releaser because the second dispatch started nothing; its "waiting" would
    // otherwise appear in the lines.
    ReleaseOldest();

    EXPECT_EQ(lines, (std::vector<std::string>{"waiting", "b"}));
    EXPECT_EQ(commands->Find<StartSignal>(), nullptr);
}

TEST_F(CommandBinderTest, CommandUnbindingItsOwnSignal_FinishesItsRun) {
    commands->Bind<StartSignal>().To<UnbindsItsSignal>().To<Step<'b'>>().InSequence();
    SignalOf<StartSignal>().Dispatch();
    // The second dispatch adds no lines, since the first run removed the binding while still
    // finishing its own "b".
    SignalOf<StartSignal>().Dispatch();
    EXPECT_EQ(lines, (std::vector<std::string>{"unbound", "b"}));
}

TEST_F(CommandBinderTest, ClearedBinder_DestroysRetainedCommands_AndTheirReleasersDoNothing) {
    commands->Bind<StartSignal>().To<Waiting>().To<Step<'b'>>().InSequence();
    SignalOf<StartSignal>().Dispatch();

    // Destroys the binder along with the command it retains, while the releaser lives on in the
    // journal and so has to cope with its command being gone.
    commands.reset();
    ReleaseOldest();  // the command is gone: nothing happens

    EXPECT_EQ(lines, (std::vector<std::string>{"waiting"}));
}

TEST_F(CommandBinderTest, CommandTypes_CarryDottedNamesForLogs) {
    // Adds the second command through a CommandType value instead of a template argument; both
    // ways must append to the same list.
    CommandBinding& binding = commands->Bind<StartSignal>().To<Step<'a'>>().To(CommandType::Of<Waiting>());
    ASSERT_EQ(binding.Commands().size(), 2u);
    EXPECT_EQ(binding.Commands()[1].Name(), "cmd.Waiting");
    EXPECT_EQ(engine::BareName(binding.Commands()[1].Name()), "Waiting");
    EXPECT_TRUE(binding.Commands()[1] == CommandType::Of<Waiting>());
}

TEST_F(CommandBinderTest, BootSteps_InjectionStartsAServiceInOrder_AndADispatchStepFiresItsSignal) {
    // AsSingle builds nothing yet, which is why "module started" appears between "a" and "b" and
    // not before the dispatch.
    injection->Bind<Module>().AsSingle();
    // No commands are bound to this signal, so it isn't bound on the way as StartSignal is and
    // needs its own binding.
    injection->Bind<DoneSignal>().AsSingle();
    engine::Connection done = SignalOf<DoneSignal>().AddListener([&] { lines.push_back("done"); });
    commands->Bind<StartSignal>()
        .To<Step<'a'>>()
        .To<MakesModule<Module>>()
        .To<Step<'b'>>()
        .To<DispatchesSignal<DoneSignal>>()
        .To<DispatchesSignal<UnboundSignal>>()  // nothing binds it: the step does nothing
        .InSequence();

    SignalOf<StartSignal>().Dispatch();

    EXPECT_EQ(lines, (std::vector<std::string>{"a", "module started", "b", "done"}));
}
