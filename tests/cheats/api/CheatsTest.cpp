/*
 * Tests how Cheats reaches its panel and how DebugView behaves in a running scene. Cheats forwards
 * open and close to the panel it was given and logs an error while there is none. For DebugView, a
 * root component creates a context, the context binds a mediator to the view, and the mediator
 * writes to a journal shared with the test, which then checks registration and removal in order.
 */
#include "cheats/api/Cheats.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cheats/api/DebugView.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "inject/Context.h"
#include "inject/ContextView.h"
#include "inject/Mediator.h"
#include "support/TestEngine.h"

using namespace cheats;

namespace {

// Counts calls instead of keeping an open flag, so a second close is visible as hidden == 2.
struct FakePanel : engine::Object, ICheatPanelView {
    int shown = 0;
    int hidden = 0;
    void Show() override { ++shown; }
    void Hide() override { ++hidden; }
};

TEST(Cheats, OpenAndCloseReachThePanelAndLogAnErrorWhileThereIsNone) {
    engine::CaptureLog log;
    Cheats cheats;
    cheats.OpenPanel();
    cheats.ClosePanel();
    const std::vector<std::string> noPanel(2, "Cheats.OpenPanel: panel ws not set!");
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), noPanel);

    auto panel = std::make_unique<FakePanel>();
    cheats.SetCheatPanel(*panel);
    // Drops the two errors from above, so the later checks see only what is logged from here on.
    log.Clear();
    cheats.OpenPanel();
    cheats.ClosePanel();
    cheats.ClosePanel();
    EXPECT_EQ(panel->shown, 1);
    EXPECT_EQ(panel->hidden, 2);
    EXPECT_TRUE(log.Lines().empty());

    // A destroyed panel leaves the slot empty rather than dangling.
    panel.reset();
    EXPECT_EQ(cheats.CheatPanel(), nullptr);
    cheats.OpenPanel();
    cheats.ClosePanel();
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), noPanel);
}

// A context that mediates DebugView and records what its mediators meet.
struct DebugJournal {
    std::vector<std::string> lines;
};

class DebugMediator : public engine::inject::Mediator {
  public:
    engine::Handle<DebugView> View;
    std::shared_ptr<DebugJournal> journal;
    // Has to run before OnRegister, which dereferences journal.
    void Inject(engine::inject::Injector& in) { in(View, journal); }
    void OnRegister() override { journal->lines.push_back(View ? "registered with its view" : "no view"); }
    void OnRemove() override { journal->lines.push_back("removed"); }
};

class DebugContext : public engine::inject::Context {
  public:
    DebugContext(engine::inject::ContextView& view, std::shared_ptr<DebugJournal> journal)
        : Context(view, engine::inject::ContextStartup::Automatic), _journal(std::move(journal)) {}

  protected:
    void mapBindings() override {
        // Binds the very journal the test holds, so the mediator's lines end up where the test
        // reads them.
        Injection().Bind<DebugJournal>().ToValue(_journal);
        Mediation().Bind<DebugView>().To<DebugMediator>();
    }

  private:
    std::shared_ptr<DebugJournal> _journal;
};

class DebugRoot : public engine::inject::ContextView {
  public:
    std::shared_ptr<DebugJournal> journal;

  protected:
    // Hands on journal as it is at this moment, so the field has to be set before the component
    // awakes.
    void Awake() override { CreateContext<DebugContext>(journal); }
};

TEST(DebugView, RegistersWithItsContextThenRemovesItsSceneObject) {
    testing_support::TestEngine engine;
    auto journal = std::make_shared<DebugJournal>();
    engine::Scene& scene = engine.LoadScene([&](engine::Scene& s) {
        engine::Node& root = s.CreateRoot("Root");
        root.AddComponent<DebugRoot>().journal = journal;
        root.AddChild("Debug").AddComponent<DebugView>();
        // A sibling that must survive, showing that only the view's own node is taken away.
        root.AddChild("Kept");
    });
    // Checked before the first Step: loading alone registers the mediator, and the removal follows
    // within that Step.
    EXPECT_EQ(journal->lines, std::vector<std::string>{"registered with its view"});
    engine->Step();
    engine::Node* root = scene.FindRoot("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Find("Debug"), nullptr);
    EXPECT_NE(root->Find("Kept"), nullptr);
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"registered with its view", "removed"}));
}

}  // namespace
