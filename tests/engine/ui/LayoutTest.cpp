/*
 * Checks where layout groups put their children and in which frames they do so. A test fills a
 * group with fixed-size rectangles, sets padding, spacing, alignment or size control, and compares
 * screen rectangles worked out by hand. Placement happens either through a direct Layout() call or
 * in an engine frame after something has marked the group. One test counts passes to tell these
 * apart, and the last one checks that nested groups which fit their children settle together.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "ui/LayoutGroup.h"

namespace ui_test {
namespace {

struct LayoutTest : UiFixture {
    // The base constructor has already made the canvas node when this initializer runs. The group
    // spans x 100 to 400 and y 100 to 500, the bounds from which the expected numbers are derived.
    Node& group = AddRect(*canvasNode, "Group", {100, 100, 300, 400});
    std::vector<RectTransform*> children;

    void AddChildren(std::initializer_list<Vec2> sizes) {
        for (Vec2 size : sizes) {
            Node& child = AddRect(group, "Item" + std::to_string(children.size()), {0, 0, size.x, size.y});
            auto* rect = child.GetComponent<RectTransform>();
            // With a centred pivot, a corner written straight into the position would be off by
            // half the child's size, and the comparisons of corners would show it.
            rect->SetPivot({0.5f, 0.5f});
            children.push_back(rect);
        }
    }
    Rect ScreenRectOf(size_t i) const { return children[i]->ScreenRect(); }
};

TEST_F(LayoutTest, VerticalGroup_StacksTopToBottomInsidePaddingWithSpacing) {
    AddChildren({{100, 50}, {200, 30}, {50, 20}});
    auto& layout = group.AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom. Going down from 500 - 30 = 470, the children start at
    // 470 - 50 = 420, 420 - 5 - 30 = 385 and 385 - 5 - 20 = 360.
    layout.SetPadding({10, 20, 30, 40});
    layout.SetSpacing(5);
    layout.Layout();
    // The group's top is at y = 500; content starts 30 below it, at x = 110.
    EXPECT_EQ(ScreenRectOf(0), (Rect{110, 420, 100, 50}));
    EXPECT_EQ(ScreenRectOf(1), (Rect{110, 385, 200, 30}));
    EXPECT_EQ(ScreenRectOf(2), (Rect{110, 360, 50, 20}));

    // Counted from the bottom, the last child is at 100 + 40 = 140 and the first at 140 + 20 + 5 +
    // 30 + 5 = 200. The right edge is 400 - 20 = 380, which gives x = 330 and 280.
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
    // Controlling both axes overrides the children's own 10 x 10, so each x is 80 + 20 = 100
    // further on.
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
    // No Layout() call follows: the frame itself has to notice the change.
    children[1]->GetNode().SetActive(false);
    engine->Step();
    // Two children of 50 centred in 300: from 200 to 300, vertically centred at 300.
    EXPECT_EQ(ScreenRectOf(0), (Rect{200, 275, 50, 50}));
    EXPECT_EQ(ScreenRectOf(2), (Rect{250, 275, 50, 50}));
    // Back in the row, the child makes the block 150 wide: it starts at 250 - 75 = 175, and the
    // third child at 175 + 100 = 275.
    children[1]->GetNode().SetActive(true);
    engine->Step();
    EXPECT_EQ(ScreenRectOf(0), (Rect{175, 275, 50, 50}));
    EXPECT_EQ(ScreenRectOf(2), (Rect{275, 275, 50, 50}));
}

// Each case changes one thing the layout reads, between frames: the next
// frame lays out once, as a forced layout would, and an idle frame not at all.
TEST_F(LayoutTest, LaysOutOnlyWhenMarked_AndEveryInputMarksIt) {
    struct Case {
        const char* input;
        std::function<void(Node& group, std::vector<RectTransform*>& items)> change;
        // False where the group puts the disturbed item back, so that only the pass count shows
        // the work.
        bool moves = true;  // the items end up elsewhere
    };
    // The row begins 50 + 100 + 50 = 200 wide in a box of 300, so it starts at x = 150. A spacing
    // of 7 widens it to 214 and moves the start to 143; without the middle item it is 100 wide and
    // starts at 200.
    const std::vector<Case> cases = {
        {"an item's size",
         [](Node&, auto& items) {
             items[1]->SetSizeDelta({80, 50});
         }},
        {"an item's pivot",
         [](Node&, auto& items) {
             items[0]->SetPivot({1, 1});
         },
         false},
        {"an item moved by hand",
         [](Node&, auto& items) {
             items[0]->SetAnchoredPosition({0, 0});
         },
         false},
        {"an item added",
         [](Node& group, auto&) {
             AddRect(group, "New", {0, 0, 30, 30});
         }},
        {"an item deactivated", [](Node&, auto& items) { items[1]->GetNode().SetActive(false); }},
        {"an item moved among its siblings",
         [](Node&, auto& items) { items[1]->GetNode().SetSiblingIndex(0); }},
        {"the group's size",
         [](Node& group, auto&) {
             RequireRect(group).SetSizeDelta({200, 400});
         }},
        {"the group's spacing", [](Node& group, auto&) { group.GetComponent<LayoutGroup>()->SetSpacing(7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        Node& box = AddRect(*canvasNode, "Box", {100, 100, 300, 400});
        std::vector<RectTransform*> items;
        for (float width : {50.0f, 100.0f, 50.0f}) {
            items.push_back(AddRect(box, "Item", {0, 0, width, 50}).GetComponent<RectTransform>());
        }
        auto& layout = box.AddComponent<HorizontalLayoutGroup>();
        layout.SetChildAlignment(Alignment::MiddleCenter);
        // Read in sibling order, inactive items included, so a reordering shows up even where the
        // outer bounds of the row stay the same.
        auto rects = [&] {
            std::vector<Rect> now;
            for (const auto& child : box.Children()) {
                now.push_back(child->GetComponent<RectTransform>()->ScreenRect());
            }
            return now;
        };
        engine->Step();
        // The first frame may lay out, so the count is taken after it and compared by difference.
        const uint64_t passes = layout.Passes();
        engine->Step();
        EXPECT_EQ(layout.Passes(), passes) << "an idle frame lays out nothing";
        const std::vector<Rect> before = rects();

        c.change(box, items);
        engine->Step();
        EXPECT_EQ(layout.Passes(), passes + 1);
        const std::vector<Rect> after = rects();
        if (c.moves) {
            EXPECT_NE(after, before);
        } else {
            EXPECT_EQ(after, before) << "the group keeps its items where it puts them";
        }
        // A forced layout counts as a pass but must leave no mark behind, or the next frame would
        // add a third.
        layout.Layout();
        EXPECT_EQ(rects(), after) << "the frame laid out as a forced layout does";
        engine->Step();
        EXPECT_EQ(layout.Passes(), passes + 2) << "only the forced layout since";
        box.Destroy();
        engine->Step();
    }
}

// A column of two columns, each fitting its rows: one frame settles all,
// however the rows were added.
TEST_F(LayoutTest, FittingColumns_TakeTheirRowsLength_AndNestedOnesSettleInOneFrame) {
    auto& outer = group.AddComponent<VerticalLayoutGroup>();
    // Widths come from the parent and heights from the children, which lets the outer height
    // depend on what the columns work out for themselves.
    outer.SetControlChildSize(true, false);
    outer.SetPadding({0, 0, 10, 10});
    outer.SetSpacing(4);
    outer.SetFitsChildren(true);
    engine->Step();
    EXPECT_EQ(RequireRect(group).Size().y, 20) << "the padding alone";
    std::vector<Node*> inner;
    for (int c = 0; c < 2; ++c) {
        // The height starts at 0, so the 154 below can only come from fitting the rows: 3 * 50 + 2
        // * 2.
        Node& column = AddRect(group, "Column" + std::to_string(c), {0, 0, 300, 0});
        auto& layout = column.AddComponent<VerticalLayoutGroup>();
        layout.SetSpacing(2);
        layout.SetFitsChildren(true);
        for (int r = 0; r < 3; ++r) {
            AddRect(column, "Row", {0, 0, 300, 50});
        }
        inner.push_back(&column);
    }
    engine->Step();
    EXPECT_EQ(RequireRect(*inner[0]).Size().y, 154);
    EXPECT_EQ(RequireRect(group).Size().y, 10 + 154 + 4 + 154 + 10);
    // The second column's top also depends on the first column's new height, so this fails if the
    // outer group placed its children before the inner ones were measured.
    EXPECT_EQ(RequireRect(*inner[1]).ScreenRect().yMax(),
              RequireRect(group).ScreenRect().yMax() - 10 - 154 - 4);
}

}  // namespace
}  // namespace ui_test
