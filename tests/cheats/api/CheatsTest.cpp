#include "cheats/api/Cheats.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cheats/api/DebugView.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "support/TestEngine.h"

using namespace cheats;

namespace {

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

TEST(DebugView, RemovesItsSceneObjectAsSoonAsItIsCreated) {
    testing_support::TestEngine engine;
    engine::Scene& scene = engine.LoadScene([](engine::Scene& s) {
        engine::Node& root = s.CreateRoot("Root");
        root.AddChild("Debug").AddComponent<DebugView>();
        root.AddChild("Kept");
    });
    engine->Step();
    engine::Node* root = scene.FindRoot("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Find("Debug"), nullptr);
    EXPECT_NE(root->Find("Kept"), nullptr);
}

}  // namespace
