#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/LayoutGroup.h"

namespace ui_test {
namespace {

struct LayoutTest : UiFixture {
    Node& group = AddRect(*canvasNode, "Group", {100, 100, 300, 400});
    std::vector<RectTransform*> children;

    void AddChildren(std::initializer_list<Vec2> sizes) {
        for (Vec2 size : sizes) {
            Node& child = AddRect(group, "Item" + std::to_string(children.size()), {0, 0, size.x, size.y});
            auto* rect = child.GetComponent<RectTransform>();
            rect->SetPivot({0.5f, 0.5f});
            children.push_back(rect);
        }
    }
    Rect ScreenRectOf(size_t i) const { return children[i]->ScreenRect(); }
};

TEST_F(LayoutTest, VerticalGroup_StacksTopToBottomInsidePaddingWithSpacing) {
    AddChildren({{100, 50}, {200, 30}, {50, 20}});
    auto& layout = group.AddComponent<VerticalLayoutGroup>();
    layout.SetPadding({10, 20, 30, 40});
    layout.SetSpacing(5);
    layout.Layout();
    // The group's top is at y = 500; content starts 30 below it, at x = 110.
    EXPECT_EQ(ScreenRectOf(0), (Rect{110, 420, 100, 50}));
    EXPECT_EQ(ScreenRectOf(1), (Rect{110, 385, 200, 30}));
    EXPECT_EQ(ScreenRectOf(2), (Rect{110, 360, 50, 20}));

    layout.SetChildAlignment(Alignment::LowerRight);
    layout.Layout();
    // The block (110 high) sits on the bottom padding; each child on the right padding.
    EXPECT_EQ(ScreenRectOf(2), (Rect{330, 140, 50, 20}));
    EXPECT_EQ(ScreenRectOf(0), (Rect{280, 200, 100, 50}));
}

TEST_F(LayoutTest, HorizontalGroup_ControllingChildSizeSharesTheWidthAndStretchesTheHeight) {
    AddChildren({{10, 10}, {10, 10}, {10, 10}});
    auto& layout = group.AddComponent<HorizontalLayoutGroup>();
    layout.SetPadding({10, 10, 20, 20});
    layout.SetSpacing(20);
    layout.SetControlChildSize(true, true);
    layout.Layout();
    // Inner 280 x 360; (280 - 40) / 3 = 80 each.
    EXPECT_EQ(ScreenRectOf(0), (Rect{110, 120, 80, 360}));
    EXPECT_EQ(ScreenRectOf(1), (Rect{210, 120, 80, 360}));
    EXPECT_EQ(ScreenRectOf(2), (Rect{310, 120, 80, 360}));
}

TEST_F(LayoutTest, InactiveChildrenAreSkipped_AndTheLayoutFollowsChangesEveryFrame) {
    AddChildren({{50, 50}, {50, 50}, {50, 50}});
    auto& layout = group.AddComponent<HorizontalLayoutGroup>();
    layout.SetChildAlignment(Alignment::MiddleCenter);
    children[1]->GetNode().SetActive(false);
    engine->Step();
    // Two children of 50 centred in 300: from 200 to 300, vertically centred at 300.
    EXPECT_EQ(ScreenRectOf(0), (Rect{200, 275, 50, 50}));
    EXPECT_EQ(ScreenRectOf(2), (Rect{250, 275, 50, 50}));
    children[1]->GetNode().SetActive(true);
    engine->Step();
    EXPECT_EQ(ScreenRectOf(0), (Rect{175, 275, 50, 50}));
    EXPECT_EQ(ScreenRectOf(2), (Rect{275, 275, 50, 50}));
}

}  // namespace
}  // namespace ui_test
