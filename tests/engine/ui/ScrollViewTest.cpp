// A scroll view over a column of ten 100-unit rows in a 400 x 300 masked
// viewport at the screen's lower-left corner: what is hit, how far a drag,
// the wheel and code move the content, and where it stops.

#include <string>

#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/LayoutGroup.h"
#include "ui/Mask.h"
#include "ui/ScrollView.h"

namespace ui_test {

namespace {

// Rows are buttons, so a press can end as a click on a row or as a drag of the list; clicks
// records the first kind. Offsets grow as the content moves up.
struct ScrollViewTest : UiFixture {
    ScrollView* view = nullptr;
    RectTransform* content = nullptr;
    std::vector<std::string> clicks;
    // Declared after clicks and therefore destroyed before it, while the vector that the handlers
    // write to still exists.
    Connections connections;

    ScrollViewTest() {
        Node& viewport = AddImage(*canvasNode, "Viewport", {0, 0, 400, 300});
        viewport.AddComponent<Mask>();
        view = &viewport.AddComponent<ScrollView>();
        Node& column = viewport.AddChild("Column");
        content = &RequireRect(column);
        // The content hangs from the viewport's top edge and takes its width. With the pivot on
        // that edge, fitting the rows extends it downwards and leaves Row0 at the top.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        auto& layout = column.AddComponent<VerticalLayoutGroup>();
        layout.SetControlChildSize(true, false);
        layout.SetFitsChildren(true);
        for (int i = 0; i < 10; ++i) {
            Node& row = AddImage(column, "Row" + std::to_string(i), {0, 0, 400, 100});
            const std::string name = row.Name();
            // The name is captured by value because the local string is gone by the time a click
            // arrives.
            connections += row.AddComponent<Button>().OnClick([this, name] { clicks.push_back(name); });
        }
        view->SetContent(content);
        engine->Step();  // lays the column out
    }
    std::string TopAt(Vec2 point) {
        Node* hit = Events().TopmostElementAt(point);
        return hit != nullptr ? hit->Name() : "nothing";
    }
};

}  // namespace

TEST_F(ScrollViewTest, Mask_HidesRowsBelowTheViewport_FromThePointer) {
    // Ten rows of 100 less the viewport's 300 leave 700 to scroll.
    EXPECT_EQ(view->MaxOffset(), (Vec2{0, 700}));
    EXPECT_EQ(TopAt({200, 250}), "Row0");
    EXPECT_EQ(TopAt({200, 50}), "Row2");
    EXPECT_EQ(TopAt({200, -50}), "nothing") << "Row3 lies below the mask";
    // Row3 moves from y -100..0 to 50..150, and Row4 ends at 50. The point lies on their shared
    // edge, which counts as the upper row's.
    view->SetOffset({0, 150});
    EXPECT_EQ(TopAt({200, 50}), "Row3") << "scrolled half a row further";
}

TEST_F(ScrollViewTest, DragWheelAndCode_MoveTheContent_WithinItsEnds) {
    view->SetDeceleration(0.5f);
    MouseDown({200, 50});
    MouseMove({200, 300});  // 250 pixels up, past the drag threshold at once
    EXPECT_FLOAT_EQ(view->Offset().y, 250);
    MouseUp();
    EXPECT_GT(view->Velocity().y, 0) << "it coasts after the drag";
    // The velocity must reach exactly zero within these frames, not merely shrink.
    for (int i = 0; i < 600; ++i) {
        engine->Step();
    }
    EXPECT_EQ(view->Velocity(), (Vec2{0, 0}));
    EXPECT_GT(view->Offset().y, 250);
    EXPECT_LE(view->Offset().y, 700);

    view->SetOffset({0, 0});
    // The wheel acts on what lies under the pointer, so the pointer goes back over the viewport
    // first.
    input.MovePointer({200, 150});
    input.Scroll({0, -1});
    engine->Step();
    EXPECT_FLOAT_EQ(view->Offset().y, 80) << "a wheel step towards the user shows what lies below";

    // Row9 ends at 1000, so showing it needs the full 700. Row1 is then above the view and is
    // brought to its top edge, at 100.
    view->ScrollIntoView(RequireRect(*content->GetNode().Find("Row9")));
    EXPECT_FLOAT_EQ(view->Offset().y, 700);
    view->ScrollIntoView(RequireRect(*content->GetNode().Find("Row1")));
    EXPECT_FLOAT_EQ(view->Offset().y, 100) << "the row's top at the viewport's top";
    view->SetOffset({0, -40});
    EXPECT_FLOAT_EQ(view->Offset().y, 0);

    view->SetOffset({0, 700});
    for (int i = 5; i < 10; ++i) {
        content->GetNode().Find("Row" + std::to_string(i))->SetActive(false);
    }
    // Two frames let the column refit and the view settle at the new end, 500 - 300 = 200.
    engine->Step();
    engine->Step();
    EXPECT_FLOAT_EQ(view->Offset().y, 200) << "the content shrank to 500: its end follows";
}

TEST_F(ScrollViewTest, PressWithoutDrag_ClicksTheRow_ADragDoesNot) {
    Tap({200, 150});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Row1"}));
    MouseDown({200, 150});
    // Moves 50 pixels, enough to turn the press into a drag, so the release must not add a second
    // click.
    MouseMove({200, 200});
    MouseUp();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Row1"})) << "the drag went to the list";
    EXPECT_GE(view->Offset().y, 50) << "the list moved with the pointer, then coasted";
}

}  // namespace ui_test
