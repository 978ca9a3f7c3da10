/*
 * Boots an installer context from a scene and checks the order of installing and of the boot
 * commands that follow. Loading the scene creates the context and runs the installers; Launch()
 * then runs their commands one after another, with the optional post-install command last.
 * Commands and installers write to one shared journal, while signals and the captured log show
 * progress and timing. The failure cases check that an exception ends only the start of its own
 * context.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "framework/BootSignals.h"
#include "framework/InstallerContext.h"
#include "framework/InstallerContextView.h"
#include "framework/commands/DispatchCommand.h"
#include "framework/commands/InjectCommand.h"
#include "support/TestEngine.h"

namespace boot_test {

using namespace Core::Installers;
using engine::inject::CommandType;

// What the test saw, shared by the test's commands and installers.
struct Journal {
    // Entries are appended as things happen, so comparing the whole vector checks order as well as
    // presence.
    std::vector<std::string> entries;
};

// Doesn't call Retain(), so it counts as finished when Execute returns and the sequence moves on.
class FirstCommand : public engine::inject::Command {
  public:
    std::shared_ptr<Journal> journal;
    void Inject(engine::inject::Injector& in) { in(journal); }
    void Execute() override { journal->entries.push_back("first"); }
};

// Finishes later: when the test fires its release.
class SlowCommand : public engine::inject::Command {
  public:
    // Static because the context creates the command and the test has no handle on the instance.
    // It holds one release at a time, so a later SlowCommand replaces it.
    static inline std::function<void()> release;
    std::shared_ptr<Journal> journal;
    void Inject(engine::inject::Injector& in) { in(journal); }
    void Execute() override {
        // Without this the sequence would go on as soon as Execute returns. Calling the stored
        // function later ends the hold.
        Retain();
        journal->entries.push_back("slow");
        release = Releaser();
    }
};

class PostCommand : public engine::inject::Command {
  public:
    std::shared_ptr<Journal> journal;
    void Inject(engine::inject::Injector& in) { in(journal); }
    void Execute() override { journal->entries.push_back("post"); }
};

class ThrowingCommand : public engine::inject::Command {
  public:
    std::shared_ptr<Journal> journal;
    void Inject(engine::inject::Injector& in) { in(journal); }
    void Execute() override {
        // Written before the throw, so the journal proves that the command was reached.
        journal->entries.push_back("throw");
        throw std::runtime_error("disk on fire");
    }
};

// A service whose making throws, started by an InjectCommand boot step.
struct Unmakeable {
    // The exception comes from the constructor, so it surfaces while the injector is creating the
    // service and not in a command's own code.
    Unmakeable() { throw std::runtime_error("no disk"); }
};

// An authored installer that records when it installs (and throws there
// when given a failure).
class RecordingInstaller : public Installer {
  public:
    std::string name;
    // Boot() fills these fields while the scene is being built, before the context reads them.
    CommandTypes commands;
    std::shared_ptr<Journal> journal;
    std::string failure;
    std::optional<CommandTypes> BootSequenceCommands() const override { return commands; }

  protected:
    void MapInjections() override {
        // Recorded before the throw, so a failing installer still appears in the journal and those
        // after it don't.
        journal->entries.push_back("install " + name);
        if (!failure.empty()) {
            throw std::runtime_error(failure);
        }
    }
};

// Implements the interface directly, without the Installer base, and contributes no boot commands.
// It has no journal field: it asks the binder for one, so the binding must exist before it
// installs.
class PlainInstaller : public IInstaller {
  public:
    int Priority() const override { return 0; }
    void SetPriority(int) override {}
    bool OverridePriority() const override { return false; }
    void SetOverridePriority(bool) override {}
    std::optional<CommandTypes> BootSequenceCommands() const override { return std::nullopt; }
    void MapDependencies(engine::inject::InjectionBinder& injection, engine::inject::MediationBinder&,
                         engine::inject::CommandBinder&) override {
        injection.Get<Journal>()->entries.push_back("install plain");
    }
};

class BrokenInstaller : public PlainInstaller {
  public:
    // Fails before there is an object to add, so the context has to report it and carry on with
    // the others.
    BrokenInstaller() { throw std::runtime_error("no config"); }
};

// The knobs of one test. The context keeps a reference to this object, so replacing its contents
// between boots is fine, but it must outlive the context.
struct TestSetup {
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::optional<CommandType> post;
    bool addFromCode = false;
};

class TestContext : public InstallerContext {
  public:
    TestContext(engine::inject::ContextView& view, TestSetup& setup)
        : InstallerContext(view, engine::inject::ContextStartup::ManualLaunch), _setup(setup) {}
    std::optional<CommandType> PostInstallCommand() const override { return _setup.post; }

  protected:
    void mapInstallers() override {
        // Bound first, because PlainInstaller fetches the journal while it installs.
        Injection().Bind<Journal>().ToValue(_setup.journal);
        if (_setup.addFromCode) {
            // The high priority puts this one ahead of the listed installers. The next two can't
            // be added: one throws when constructed and the other is null, and both are only
            // logged.
            Add<PlainInstaller>(10000);
            Add<BrokenInstaller>(5);
            Add(nullptr, 3);
        }
    }

  private:
    TestSetup& _setup;
};

class TestRoot : public InstallerContextView {
  public:
    TestSetup* setup = nullptr;

  protected:
    // Reads setup, so the pointer must be assigned before Awake runs; Boot() does that inside the
    // scene callback.
    void Awake() override { CreateContext<TestContext>(*setup); }
};

struct InstallerContextTest : ::testing::Test {
    // Setup and log are declared before the engine, so they are destroyed after it and stay valid
    // for whatever the context still does at shutdown.
    TestSetup setup;
    engine::CaptureLog log;
    testing_support::TestEngine engine;
    std::vector<int> progress;
    std::vector<int> preCounts;
    int postCount = 0;
    engine::Connections connections;

    struct Listed {
        std::string name;
        CommandTypes commands;
        bool overridePriority = false;
        int priority = 0;
        std::string failure = {};
    };

    // Builds a root with one child per listed installer and returns the context once its
    // installers have run but before Launch(). Installer failures therefore already show up here,
    // command failures only after the launch.
    InstallerContext& Boot(std::vector<Listed> listed) {
        engine.LoadScene([&](engine::Scene& scene) {
            engine::Node& root = scene.CreateRoot("Root");
            auto& view = root.AddComponent<TestRoot>();
            view.setup = &setup;
            for (const Listed& entry : listed) {
                auto& installer = root.AddChild(entry.name).AddComponent<RecordingInstaller>();
                installer.name = entry.name;
                installer.commands = entry.commands;
                installer.journal = setup.journal;
                installer._overridePriority = entry.overridePriority;
                installer._priority = entry.priority;
                installer.failure = entry.failure;
                // The order of this list is the install order for entries that don't override
                // their priority.
                view.Installers.emplace_back(&installer);
            }
        });
        // The cast holds because TestRoot creates no other kind of context than TestContext.
        auto& context = static_cast<InstallerContext&>(
            *engine->Scenes().ActiveScene()->Roots()[0]->GetComponent<TestRoot>()->GetContext());
        auto& injection = context.Injection();
        // Attached before the launch, so the very first progress value is seen.
        connections += injection.Get<NextInstallerCommandSignal>()->AddListener(
            [this](int v) { progress.push_back(v); });
        connections +=
            injection.Get<PreInstallersSignal>()->AddListener([this](int c) { preCounts.push_back(c); });
        connections += injection.Get<PostInstallersSignal>()->AddListener([this] { ++postCount; });
        return context;
    }
};

TEST_F(InstallerContextTest, NoInstallersNoPostCommand_OneLoggingStepThenCollection) {
    InstallerContext& context = Boot({});
    // Drops what installing has logged, so the exact comparison below covers the launch alone.
    log.Clear();
    context.Launch();
    EXPECT_EQ(preCounts, (std::vector<int>{0}));
    // Progress is announced once more than there are commands, so an empty sequence still reports
    // 0 and leaves the cursor at 1.
    EXPECT_EQ(progress, (std::vector<int>{0}));
    EXPECT_EQ(postCount, 1);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[CONTEXT] PreExecuted time  - 0ms",
                                                     "[CONTEXT] Launch time  - 0ms"}));
    EXPECT_EQ(context.Manifest().Cursor(), 1);
}

TEST_F(InstallerContextTest, OnlyPostInstallCommand_CountsOne_ProgressZeroThenOne) {
    setup.post = CommandType::Of<PostCommand>();
    InstallerContext& context = Boot({});
    context.Launch();
    // The post-install command is part of the announced count, although no installer lists it.
    EXPECT_EQ(preCounts, (std::vector<int>{1}));
    EXPECT_EQ(progress, (std::vector<int>{0, 1}));
    EXPECT_EQ(setup.journal->entries, (std::vector<std::string>{"post"}));
    EXPECT_TRUE(log.Contains("[CONTEXT::Execute] boot_test.PostCommand"));
    EXPECT_TRUE(log.Contains("[CONTEXT::Release] boot_test.PostCommand - 0ms"));
}

TEST_F(InstallerContextTest, ListedInstallers_InstallInListOrder_CodeAddedFirst_OverrideZeroLast) {
    // The code-added installer has priority 10000 and goes first. Zero is second in the list, but
    // its override to 0 puts it behind C. Nothing is launched, so the journal holds installs only.
    setup.addFromCode = true;
    Boot({{"A", {}}, {"Zero", {}, true, 0}, {"B", {}}, {"C", {}}});
    EXPECT_EQ(setup.journal->entries, (std::vector<std::string>{"install plain", "install A", "install B",
                                                                "install C", "install Zero"}));
    EXPECT_TRUE(log.Contains("[CONTEXT::Binding] boot_test.PlainInstaller"));
    EXPECT_TRUE(log.Contains("[CONTEXT::Binding] A (boot_test.RecordingInstaller)"));
    EXPECT_TRUE(log.Contains("Installer boot_test.BrokenInstaller wasn't added. no config"));
    EXPECT_TRUE(log.Contains("Installer is null"));
}

TEST_F(InstallerContextTest, RetainedCommandHoldsSequence_TimesIncludeTheWait_SameTypeTwiceAnnouncedTwice) {
    setup.post = CommandType::Of<PostCommand>();
    InstallerContext& context = Boot({{"Package",
                                       {CommandType::Of<FirstCommand>(), CommandType::Of<SlowCommand>(),
                                        CommandType::Of<FirstCommand>()}}});
    log.Clear();
    context.Launch();
    // Three listed commands and the post-install command make four.
    EXPECT_EQ(preCounts, (std::vector<int>{4}));
    EXPECT_EQ(setup.journal->entries, (std::vector<std::string>{"install Package", "first", "slow"}));
    // The launch has returned, yet the sequence still waits on SlowCommand.
    EXPECT_EQ(postCount, 0);

    engine->StepFrames(30);  // half a second on the manual clock
    // Runs the rest of the sequence inside this call; no frame is needed before the checks below.
    SlowCommand::release();
    EXPECT_EQ(setup.journal->entries,
              (std::vector<std::string>{"install Package", "first", "slow", "first", "post"}));
    // Progress follows the position in the sequence and not the type, so the second FirstCommand
    // gets its own number.
    EXPECT_EQ(progress, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(postCount, 1);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "[CONTEXT] PreExecuted time  - 0ms",
                               "[CONTEXT::Execute] boot_test.FirstCommand",
                               "[CONTEXT::Release] boot_test.FirstCommand - 0ms",
                               "[CONTEXT::Execute] boot_test.SlowCommand",
                               "[CONTEXT::Release] boot_test.SlowCommand - 500ms",
                               "[CONTEXT::Execute] boot_test.FirstCommand",
                               "[CONTEXT::Release] boot_test.FirstCommand - 0ms",
                               "[CONTEXT::Execute] boot_test.PostCommand",
                               "[CONTEXT::Release] boot_test.PostCommand - 0ms",
                               "[CONTEXT] Launch time  - 500ms",
                           }));
    EXPECT_EQ(context.Manifest().Count(), 4);
}

// Whatever the stage of the failure, the outcome must be the same: nothing later runs, exactly one
// error names the culprit, and the completion signal stays silent.
TEST_F(InstallerContextTest, AThrowingInstallerOrBootCommand_EndsTheContextsStartWithOneNamedError) {
    const std::string ends = ". The start of boot_test.TestContext ends here";
    const CommandType first = CommandType::Of<FirstCommand>();
    const CommandType throwing = CommandType::Of<ThrowingCommand>();
    struct Case {
        const char* name;
        std::vector<Listed> listed;
        std::vector<std::string> journal;
        std::string error;
    };
    // In the installer case the failure comes during Boot(), so C never installs and the launch
    // runs no commands. In the release case the exception arises inside the release call, not
    // inside Launch(), and must be caught there too.
    for (const Case& c : std::vector<Case>{
             {"installer",
              {{"A", {first}}, {"B", {first}, false, 0, "bad binding"}, {"C", {first}}},
              {"install A", "install B"},
              "Installer B (boot_test.RecordingInstaller) failed: bad binding" + ends},
             {"command",
              {{"A", {first, throwing, first}}},
              {"install A", "first", "throw"},
              "Boot command boot_test.ThrowingCommand failed: disk on fire" + ends},
             {"command after a release",
              {{"A", {CommandType::Of<SlowCommand>(), throwing, first}}},
              {"install A", "slow", "throw"},
              "Boot command boot_test.ThrowingCommand failed: disk on fire" + ends},
             {"service made by a command",
              {{"A", {CommandType::Of<Core::Commands::InjectCommand<Unmakeable>>(), first}}},
              {"install A"},
              "Boot command Core.Commands.InjectCommand<boot_test.Unmakeable> failed: no disk" + ends},
         }) {
        setup = TestSetup{};
        // Given to every case, so that a missing "post" entry shows that the sequence really
        // stopped.
        setup.post = CommandType::Of<PostCommand>();
        preCounts.clear();
        postCount = 0;
        // Clears what an earlier case left, so the check after the launch tells whether this case
        // has a command waiting.
        SlowCommand::release = nullptr;
        InstallerContext& context = Boot(c.listed);
        // Needed by the case that injects this service. Binding alone doesn't construct it, so the
        // other cases are not disturbed.
        context.Injection().Bind<Unmakeable>().AsSingle();
        context.Launch();
        if (SlowCommand::release) {
            engine->Step();
            SlowCommand::release();
        }
        EXPECT_EQ(setup.journal->entries, c.journal) << c.name;
        EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{c.error}) << c.name;
        EXPECT_TRUE(context.StartEnded()) << c.name;
        EXPECT_EQ(postCount, 0) << c.name << ": the boot never completes";
        // Errors pile up in the log, and the next case expects exactly one.
        log.Clear();
    }
    // The process goes on: the next context starts as usual.
    setup = TestSetup{};
    // The last failed case left postCount at 0, so the 1 expected below comes from this boot
    // alone.
    InstallerContext& next = Boot({{"A", {first}}});
    next.Launch();
    EXPECT_EQ(setup.journal->entries, (std::vector<std::string>{"install A", "first"}));
    EXPECT_FALSE(next.StartEnded());
    EXPECT_EQ(postCount, 1);
}

// Counts constructions. The counter is static and outlives a test, so the test resets it first.
struct Started {
    static inline int made = 0;
    Started() { ++made; }
};
class PingSignal : public engine::inject::Signal<> {};

TEST_F(InstallerContextTest, InjectAndDispatchCommands_ActAtTheirPlaceInTheSequence) {
    Started::made = 0;
    InstallerContext& context = Boot({{"Package",
                                       {CommandType::Of<Core::Commands::InjectCommand<Started>>(),
                                        CommandType::Of<Core::Commands::DispatchCommand<PingSignal>>()}}});
    context.Injection().Bind<Started>().AsSingle();
    // A single instance is essential: the listener below and the dispatching command must get the
    // same signal object, or the ping would go unheard.
    context.Injection().Bind<PingSignal>().AsSingle();
    int pings = 0;
    connections += context.Injection().Get<PingSignal>()->AddListener([&] { ++pings; });
    // The binding exists but nothing has asked for the service, so any construction after this is
    // the boot step's doing.
    EXPECT_EQ(Started::made, 0);
    context.Launch();
    EXPECT_EQ(Started::made, 1);
    EXPECT_EQ(pings, 1);
}

// Two entries make 0 and 1 the valid indices. The cases cover a negative index, the first one past
// the end, 2, and one far beyond; each yields an empty optional.
TEST(BootSequenceManifestTest, TryGetCommandType_OutsideTheListIsFalseNeverAnError) {
    BootSequenceManifest manifest;
    manifest.Add(CommandType::Of<FirstCommand>()).Add(CommandType::Of<PostCommand>());
    EXPECT_EQ(manifest.Count(), 2);
    EXPECT_EQ(manifest.TryGetCommandType(1)->Name(), "boot_test.PostCommand");
    for (int index : {-1, 2, 100}) {
        EXPECT_FALSE(manifest.TryGetCommandType(index).has_value()) << index;
    }
}

}  // namespace boot_test
