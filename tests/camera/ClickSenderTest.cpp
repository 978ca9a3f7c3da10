/*
 * Taps the middle of the screen, where a small box sits inside a larger one, and counts which
 * receiver gets the tap. Presses and releases go through the engine's input, and the click sender
 * turns them into at most one OnClick on a receiver. The tests vary what may stop a tap or
 * redirect it: receivers that are not clickable, drags, other fingers and buttons, blocked input,
 * and a receiver registered for a node from outside.
 */
#include <gtest/gtest.h>

#include "RigFixture.h"
#include "camera/ClickReceivers.h"
#include "scene3d/Collider.h"

namespace camera_test {
namespace {

// A pickable scene object that counts its taps.
struct Tappable : engine::Component, IClickReceiver {
    bool _clickable = true;
    int taps = 0;
    bool clickable() const override { return _clickable; }
    void setClickable(bool value) override { _clickable = value; }
    void OnClick() override { ++taps; }
};

// A receiver that is no component, as a mediator is.
struct MediatorLike : IClickReceiver {
    bool _clickable = true;
    int taps = 0;
    // Keeps the registration with ClickReceivers; disconnecting it ends the receiver's part in
    // picking.
    engine::Connection link;
    bool clickable() const override { return _clickable; }
    void setClickable(bool value) override { _clickable = value; }
    void OnClick() override { ++taps; }
};

// Two boxes round the point under the screen's centre: the outer one is hit
// first, the inner one second.
struct ClickFixture : RigFixture {
    // Both components belong to their nodes, so these pointers are only good until the component
    // is destroyed.
    Tappable* outer = nullptr;
    Tappable* inner = nullptr;

    // The boxes hang under gameRoot, so Build has to come first. One frame then runs before a test
    // touches the screen.
    void SetUp() override {
        Build();
        outer = &AddBox("Outer", 6).AddComponent<Tappable>();
        inner = &AddBox("Inner", 2).AddComponent<Tappable>();
        engine->Step();
    }
    // Both boxes stay at the same place and differ only in size, so a ray through the middle
    // enters the box of 6 before the box of 2.
    engine::Node& AddBox(const std::string& name, float size) {
        engine::Node& node = gameRoot->AddChild(name);
        engine::Transform::Ensure(node);
        node.AddComponent<engine::BoxCollider>(engine::Vec3(size));
        return node;
    }
    // Press and release at one point, the middle of a 1080 by 1920 screen, with no movement
    // between them.
    void Tap(int finger = 0) {
        Down(finger, {540, 960});
        Up(finger);
    }
    std::pair<int, int> Taps() const { return {outer->taps, inner->taps}; }
};

// The expected counts are in the order of Taps(): outer first, then inner.
struct PickCase {
    bool outerClickable;
    bool innerClickable;
    std::pair<int, int> taps;
};

// GoogleTest finds this by the argument's type and uses it to name the case in a failure.
void PrintTo(const PickCase& c, std::ostream* os) {
    *os << "outer " << c.outerClickable << " inner " << c.innerClickable;
}

class Pick : public ClickFixture, public ::testing::WithParamInterface<PickCase> {};

TEST_P(Pick, TheFirstClickableHitInTheQuerysOrderReceivesTheTap) {
    const PickCase& c = GetParam();
    // A box that is not clickable does not block the ray's way: with only the inner one clickable
    // the tap passes through to it, giving {0, 1}.
    outer->setClickable(c.outerClickable);
    inner->setClickable(c.innerClickable);
    Tap();
    EXPECT_EQ(Taps(), c.taps);
}

INSTANTIATE_TEST_SUITE_P(Receivers, Pick,
                         ::testing::Values(PickCase{true, true, {1, 0}}, PickCase{false, true, {0, 1}},
                                           PickCase{false, false, {0, 0}}));

TEST_F(ClickFixture, ADragIsNoTap_NorTheSecondFinger_NorASecondaryButton) {
    Down(0, {540, 960});
    // Sixty pixels are under two units, so the finger is still over the outer box and only the
    // movement can keep this from being a tap.
    Move(0, {600, 960});
    Up(0);
    Tap(1);
    input.MovePointer({540, 960});
    input.PressMouseButton(engine::MouseButton::Right);
    engine->Step();
    input.ReleaseMouseButton(engine::MouseButton::Right);
    engine->Step();
    EXPECT_EQ(Taps(), std::make_pair(0, 0));

    // The pointer has not moved since the right click, so the left button's tap shows that the
    // place was good and only the button was wrong.
    input.PressMouseButton(engine::MouseButton::Left);
    engine->Step();
    input.ReleaseMouseButton(engine::MouseButton::Left);
    engine->Step();
    EXPECT_EQ(Taps(), std::make_pair(1, 0));
}

// Whether a tap is armed is shared between the fingers: a drag disarms it, a press by either
// finger arms it, and finger 0's release uses it. Finger 0 can therefore pick after a drag if
// finger 1 came down in between.
TEST_F(ClickFixture, TwoFingers_ASecondPressRearmsTheTap_TheDraggedFingersReleasePicks) {
    Down(0, {540, 700});
    Move(0, {540, 960});  // a drag: no tap armed
    Up(0);
    EXPECT_EQ(Taps(), std::make_pair(0, 0));

    Down(0, {540, 700});
    Move(0, {540, 960});
    Down(1, {100, 100});  // the second finger's press arms it again
    Up(0);                // released over the boxes
    EXPECT_EQ(Taps(), std::make_pair(1, 0));
    Up(1);  // finger 1 never picks
    EXPECT_EQ(Taps(), std::make_pair(1, 0));
}

TEST_F(ClickFixture, InputNotAllowed_NoTapIsSent) {
    rig.clickSender->setInputAllowed(false);
    Tap();
    rig.clickSender->setInputAllowed(true);
    // Checked after input is allowed again, so a tap that was merely held back and sent late would
    // be caught as well.
    EXPECT_EQ(Taps(), std::make_pair(0, 0));
    Tap();
    EXPECT_EQ(Taps(), std::make_pair(1, 0));
}

TEST_F(ClickFixture, ARegisteredReceiverAnswersForItsNode_UntilItsConnectionGoes) {
    // With the outer box out of the running, the query's next hit, the inner node, decides.
    outer->setClickable(false);
    engine::Node& innerNode = inner->GetNode();
    // Only the component goes; the node and its collider stay to be hit. The node's reference is
    // taken beforehand because the component cannot be asked for it afterwards.
    inner->Destroy();
    engine->Step();
    MediatorLike mediator;
    mediator.link = engine->Extension<ClickReceivers>().Register(innerNode, mediator);
    Tap();
    EXPECT_EQ(mediator.taps, 1);
    mediator.link.Disconnect();
    // The node is still hit but nobody answers for it now, so the count stays at one.
    Tap();
    EXPECT_EQ(mediator.taps, 1);
}

}  // namespace
}  // namespace camera_test
