// The version label: the build's version, the label's self-removal, and its
// click that slides it out of sight and back.

#include <gtest/gtest.h>

#include "core/Node.h"
#include "core/Scene.h"
#include "support/TestEngine.h"
#include "tools/version/ProjectVersion.h"
#include "tools/version/ProjectVersionView.h"

namespace tools_test {
namespace {

TEST(ProjectVersion, IsTheBuildsVersion) {
    EXPECT_EQ(Core::Tools::ProjectVersion(), GALLEON_EXPECTED_VERSION);
}

TEST(ProjectVersionView, RemovesItsObjectWhenCreated) {
    testing_support::TestEngine engine;
    engine::Node* canvas = nullptr;
    engine.LoadScene([&](engine::Scene& scene) {
        canvas = &scene.CreateRoot("Canvas");
        canvas->AddChild("Version").AddComponent<Core::Tools::ProjectVersionView>();
    });
    engine->Step();
    EXPECT_EQ(canvas->ChildCount(), 0u);
}

TEST(ProjectVersionView, ClicksToggleTheSlide) {
    testing_support::TestEngine engine;
    engine::Node* node = nullptr;
    engine.LoadScene([&](engine::Scene& scene) {
        node = &scene.CreateRoot("Canvas").AddChild("Version");
        node->SetActive(false);  // never created: it stays to be clicked
    });
    engine::RectTransform& rect = engine::RequireRect(*node);
    auto& label = node->AddComponent<Core::Tools::ProjectVersionView>();
    label._projectVersionRect = &rect;
    label.OnPointerClick({});
    engine->StepSeconds(0.1);
    EXPECT_LT(rect.AnchoredPosition().y, 0);
    EXPECT_GT(rect.AnchoredPosition().y, -500);
    engine->StepSeconds(0.2);
    EXPECT_EQ(rect.AnchoredPosition(), engine::Vec2(0, -500));
    label.OnPointerClick({});  // back, from where it stands
    engine->StepSeconds(0.3);
    EXPECT_TRUE(label.IsActive());
    EXPECT_EQ(rect.AnchoredPosition(), engine::Vec2(0, 0));
}

}  // namespace
}  // namespace tools_test
