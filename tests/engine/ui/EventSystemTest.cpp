/*
 * Feeds mouse, touch and scroll input through the engine frame by frame and checks which handlers
 * are called and in what order. The fixture's two squares report to a journal whose entries name
 * the node, the event and, for pointer events, the pointer id, so "Button:down(-1)" is a left
 * mouse press on Button. Take returns the entries and empties the journal, which makes each check
 * cover only what happened since the previous one. Input set directly on the input object has its
 * effect at the next engine step, so calls made before one step share a frame.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace ui_test {
namespace {

struct EventSystemTest : UiFixture {
    Journal journal;
    Node* button = nullptr;  // 0..100 square with a handler
    Node* other = nullptr;   // 200..300 square with a handler

    // The squares are siblings with a gap from x 100 to 200, so no point lies on both and each
    // journal entry has one possible source.
    EventSystemTest() {
        button = &AddImage(*canvasNode, "Button", {0, 0, 100, 100});
        other = &AddImage(*canvasNode, "Other", {200, 0, 100, 100});
        journal.Watch(*button);
        journal.Watch(*other);
    }
};

TEST_F(EventSystemTest, PressAndReleaseInPlace_IsDownUpClick) {
    MouseDown({50, 50});
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"Button:down(-1)"}));
    MouseUp();
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"Button:up(-1)", "Button:click(-1)"}));
}

TEST_F(EventSystemTest, PressAndReleaseWithinOneFrame_StillClicks) {
    // Press and release both land before the step, so the button is already up when the frame
    // looks at it. The events must come from the recorded edges and not from the held state.
    input.MovePointer({50, 50});
    input.PressMouseButton(MouseButton::Left);
    input.ReleaseMouseButton(MouseButton::Left);
    engine->Step();
    EXPECT_EQ(journal.Take(),
              (std::vector<std::string>{"Button:down(-1)", "Button:up(-1)", "Button:click(-1)"}));
}

struct DragCase {
    float distance;
    std::vector<std::string> afterMove;
    std::vector<std::string> afterRelease;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// struct would be shown as raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.distance << " px";
}

class DragThresholdTest : public EventSystemTest, public ::testing::WithParamInterface<DragCase> {};

// The threshold is 10 pixels: a move of up to 10 is still a tap.
TEST_P(DragThresholdTest, OnlyAMovePastTheThresholdDrags_ADragBelowItStillEndsInAClick) {
    const DragCase& c = GetParam();
    // The distances in the table are chosen around 10, so another threshold would make the rest of
    // this test meaningless.
    ASSERT_EQ(Events().DragThreshold(), 10.0f);
    MouseDown({20, 20});
    // Drops the down entry so that the next check sees only what the move caused.
    journal.Take();
    // The factors 0.6 and 0.8 form a unit vector, so the pointer travels exactly the given
    // distance: 10 becomes (6, 8). Even 60 ends at (56, 68), still on Button, so a missing click
    // is due to the drag and not to leaving the element.
    MouseMove({20 + c.distance * 0.6f, 20 + c.distance * 0.8f});
    EXPECT_EQ(journal.Take(), c.afterMove);
    MouseUp();
    EXPECT_EQ(journal.Take(), c.afterRelease);
}

INSTANTIATE_TEST_SUITE_P(Distances, DragThresholdTest,
                         ::testing::Values(DragCase{3, {}, {"Button:up(-1)", "Button:click(-1)"}},
                                           DragCase{10, {}, {"Button:up(-1)", "Button:click(-1)"}},
                                           DragCase{10.5f, {"Button:drag(-1)"}, {"Button:up(-1)"}},
                                           DragCase{60, {"Button:drag(-1)"}, {"Button:up(-1)"}}));

TEST_F(EventSystemTest, Drag_ContinuesOffTheElement_AndTheUpGoesWhereThePressWent) {
    // Five inputs give four entries. The pressed element keeps the pointer until the release, so
    // Other records nothing although the pointer ends above it.
    MouseDown({50, 50});
    MouseMove({80, 50});
    MouseMove({250, 50});  // now over Other
    MouseMove({250, 50});  // no movement: no drag event
    MouseUp();
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"Button:down(-1)", "Button:drag(-1)",
                                                        "Button:drag(-1)", "Button:up(-1)"}));
}

TEST_F(EventSystemTest, ReleaseOverAnotherClickHandler_IsNoClick) {
    // Without a drag handler moving is no drag, yet the click needs the same element.
    Node& plain = AddImage(*canvasNode, "Plain", {400, 0, 100, 100});
    // It implements the click interface alone. With no drag handler to take over, the 30 pixel
    // move below, well past the threshold, does not cancel the click.
    struct ClickOnly : Component, IPointerClickHandler {
        int* clicks;
        explicit ClickOnly(int* c) : clicks(c) {}
        void OnPointerClick(const PointerEvent&) override { ++*clicks; }
    };
    int clicks = 0;
    plain.AddComponent<ClickOnly>(&clicks);
    MouseDown({450, 50});
    MouseMove({480, 50});
    MouseUp();
    EXPECT_EQ(clicks, 1) << "a long move on a plain button is still a click";
    MouseDown({450, 50});
    MouseMove({250, 50});
    MouseUp();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(journal.Take(), std::vector<std::string>{}) << "Other got nothing: it was not pressed";
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandler_AndTheTopmostElementBlocksThoseBelow) {
    AddImage(*button, "Icon", {10, 10, 20, 20});  // no handler: its parent gets the events
    Tap({15, 15});
    EXPECT_EQ(journal.Take(),
              (std::vector<std::string>{"Button:down(-1)", "Button:up(-1)", "Button:click(-1)"}));

    AddImage(*canvasNode, "Cover", {0, 0, 50, 50});  // above Button, handles nothing
    // Events bubble from the hit element to its parents, never down to a sibling beneath it, so
    // Cover swallows the tap though it handles nothing. The point (75, 75) lies outside Cover and
    // reaches Button with down, up and click.
    Tap({15, 15});
    EXPECT_EQ(journal.Take(), std::vector<std::string>{});
    Tap({75, 75});
    EXPECT_EQ(journal.Take().size(), 3u);
}

TEST_F(EventSystemTest, MouseButtonsAreNegativeIds_FingersTheirOwn_AndEachPointerIsSeparate) {
    std::vector<PointerEvent> downs;
    Connection c =
        button->GetComponent<EventTrigger>()->OnDown([&](const PointerEvent& e) { downs.push_back(e); });
    MouseDown({10, 10}, MouseButton::Right);
    MouseUp(MouseButton::Right);
    MouseDown({10, 10}, MouseButton::Middle);
    MouseUp(MouseButton::Middle);
    // Asserted rather than expected, because the lines below index both entries.
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].pointerId, RightMousePointerId);
    EXPECT_EQ(downs[0].button, PointerButton::Secondary);
    EXPECT_EQ(downs[1].pointerId, MiddleMousePointerId);
    EXPECT_EQ(downs[1].button, PointerButton::Middle);
    // Clears the mouse entries so that the touch sequence is compared on its own.
    journal.Take();

    // Finger 0 on Button, finger 1 on Other; finger 1 drags, finger 0 still taps.
    input.TouchDown(0, {50, 50});
    input.TouchDown(1, {250, 50});
    engine->Step();
    EXPECT_NE(Events().FindPointer(1), nullptr);
    // The 40 pixel move passes the threshold but stays on Other, so finger 1 ends with an up and
    // no click, while finger 0 still clicks.
    input.TouchMove(1, {250, 90});
    engine->Step();
    input.TouchUp(0);
    input.TouchUp(1);
    engine->Step();
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"Button:down(0)", "Other:down(1)", "Other:drag(1)",
                                                        "Button:up(0)", "Button:click(0)", "Other:up(1)"}));
    EXPECT_EQ(Events().FindPointer(0), nullptr);
}

TEST_F(EventSystemTest, CancelledTouch_IsReleasedWithoutAClick) {
    input.TouchDown(0, {50, 50});
    engine->Step();
    // The up still comes, which lets a handler leave its pressed state, but no click follows even
    // though the finger never moved.
    input.TouchCancel(0);
    engine->Step();
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"Button:down(0)", "Button:up(0)"}));
}

TEST_F(EventSystemTest, Scroll_GoesToTheElementUnderTheMouse) {
    std::vector<Vec2> deltas;
    Connection c = other->GetComponent<EventTrigger>()->OnScrolled(
        [&](const PointerEvent& e) { deltas.push_back(e.scrollDelta); });
    input.MovePointer({250, 50});
    input.Scroll({0, -2});
    engine->Step();
    // There is nothing under the pointer here, so the second scroll reaches no handler and one
    // delta remains, passed on with its sign unchanged.
    input.MovePointer({600, 50});
    input.Scroll({0, 1});
    engine->Step();
    EXPECT_EQ(deltas, (std::vector<Vec2>{{0, -2}}));
}

TEST_F(EventSystemTest, Selection_SwitchesWithDeselectFirst_AndAPressElsewhereDeselects) {
    Events().SetSelected(button);
    Events().SetSelected(other);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"Button:select", "Button:deselect", "Other:select"}));
    EXPECT_EQ(Events().Selected(), other);

    Tap({250, 50});  // on the selected element: it stays selected
    // Discards the entries of this tap so that the next check holds only the deselect.
    journal.Take();
    EXPECT_EQ(Events().Selected(), other);
    Tap({700, 700});  // on nothing
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"Other:deselect"}));
    EXPECT_EQ(Events().Selected(), nullptr);
}

TEST_F(EventSystemTest, HandlerDestroyedWhilePressed_GetsNothingMore) {
    MouseDown({50, 50});
    // The node outlives this call until the end of the stepped frame. After that the fixture's
    // pointer dangles and must not be used, and the release must find no handler to call.
    button->Destroy();
    engine->Step();  // freed at the end of this frame
    MouseUp();
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"Button:down(-1)"}));
}

}  // namespace
}  // namespace ui_test
