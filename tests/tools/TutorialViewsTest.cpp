// The tutorial views: what each holds from its setters until Hide, the
// unmask view's mask refresh and touch blocker, and the shade's cut-out.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "core/Template.h"
#include "support/TestEngine.h"
#include "tools/tutorial/ShadeCutOut.h"
#include "tools/tutorial/TutorialCharacterView.h"
#include "tools/tutorial/TutorialPointerView.h"
#include "tools/tutorial/TutorialTextDialogView.h"
#include "tools/tutorial/TutorialUnmaskView.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

namespace tools_test {
namespace {

using namespace Core::Tutorial;

// Stands in for a real pointer and counts how often its animation is started.
struct CountingPointer final : BasePointerView {
    int plays = 0;
    void PlayAnimation() override { ++plays; }
};
struct CountingPulse final : BasePulseView {
    int plays = 0;
    void PlayAnimation() override { ++plays; }
};
// Counts its presets and still runs the base class's Preset, so the bubble is prepared as usual.
struct CountingDialogue final : BaseTextDialogueView {
    int presets = 0;
    void Preset() override {
        ++presets;
        BaseTextDialogueView::Preset();
    }
    // Calls back before returning, so no frames have to pass for the animation to end. An empty
    // function would throw here.
    void PlayAnimation(std::function<void()> animated) override { animated(); }
};

// Makes a template whose root carries one component of type Part, which is how the views find the
// part they hold.
template <class Part>
engine::Template PartTemplate(const char* name) {
    return engine::Template(name, [](engine::Node& root) { root.AddComponent<Part>(); });
}

// One tutorial view of each kind that holds parts, shown, outside any context.
struct ViewsFixture : ::testing::Test {
    testing_support::TestEngine engine;
    engine::Node* canvas = nullptr;

    ViewsFixture() {
        engine.LoadScene([this](engine::Scene& scene) {
            canvas = &scene.CreateRoot("Canvas");
            canvas->AddComponent<engine::Canvas>();
        });
    }
    template <class View>
    View& Make(const char* name) {
        engine::Node& node = canvas->AddChild(name);
        engine::RequireRect(node);
        auto& view = node.AddComponent<View>();
        view.requiresContext = false;
        return view;
    }
    // Counts the children after stepping one frame. The call moves the engine on, so checks on the
    // state before that frame belong above it.
    size_t LiveChildren(const engine::Node& node) {
        engine->Step();  // destroying is deferred to the end of the frame
        return node.ChildCount();
    }
};

TEST_F(ViewsFixture, PointerView_KeepsItsFirstPartsUntilHidden) {
    auto& pointer = Make<TutorialPointerView>("Pointer");
    const engine::Template pulse = PartTemplate<CountingPulse>("Pulse");
    const engine::Template arrow = PartTemplate<CountingPointer>("Arrow");
    pointer.SetPulseView(pulse);
    BasePulseView* first = pointer.PulseView();
    // A second call while a part is held must neither replace it nor start its animation again,
    // hence the same pointer and a count of one below.
    pointer.SetPulseView(pulse);
    pointer.SetPointerView(arrow);
    pointer.SetPointerView(arrow);
    EXPECT_EQ(pointer.PulseView(), first);
    // The cast holds because the template above puts a CountingPulse on its root.
    EXPECT_EQ(static_cast<CountingPulse*>(first)->plays, 1);
    EXPECT_EQ(static_cast<CountingPointer*>(pointer.PointerView())->plays, 1);
    // One pulse and one arrow; a part made and kept by the repeated calls would show up here as a
    // third child.
    EXPECT_EQ(LiveChildren(pointer.GetNode()), 2u);

    pointer.Hide();
    // The view lets go of its parts at once, while their nodes leave the hierarchy only by the end
    // of the next frame.
    EXPECT_EQ(pointer.PulseView(), nullptr);
    EXPECT_EQ(pointer.PointerView(), nullptr);
    EXPECT_FALSE(pointer.GetNode().ActiveSelf());
    EXPECT_EQ(LiveChildren(pointer.GetNode()), 0u);

    pointer.Show();
    pointer.SetPulseView(pulse);
    EXPECT_NE(pointer.PulseView(), nullptr) << "after Hide a new part is made";
}

TEST_F(ViewsFixture, DialogView_PresetsEachBubbleAndKeepsOnlyTheNewest) {
    auto& dialog = Make<TutorialTextDialogView>("Dialog");
    engine::Node& host = dialog.GetNode().AddChild("Host");
    // Bubbles are made under this node and not directly under the view, so the counts below look
    // at the host.
    dialog.DialogueHost = host.GetHandle();
    const engine::Template bubble = PartTemplate<CountingDialogue>("Bubble");
    dialog.SetTextDialogueView(bubble);
    // Unlike the pointer view, this one replaces what it holds: the second call makes a new bubble
    // and drops the first.
    dialog.SetTextDialogueView(bubble);
    auto* held = static_cast<CountingDialogue*>(dialog.TextDialogueView());
    ASSERT_NE(held, nullptr);
    // The count belongs to the newest bubble alone, so one means that it was preset once when it
    // was made.
    EXPECT_EQ(held->presets, 1);
    EXPECT_EQ(LiveChildren(host), 1u) << "the first bubble would show again at the next Show";
    // Makes sure that the child left over is the held bubble, which the count alone would not
    // show.
    EXPECT_EQ(&host.Child(0), &held->GetNode());

    dialog.Hide();
    EXPECT_EQ(dialog.TextDialogueView(), nullptr);
    EXPECT_EQ(LiveChildren(host), 0u);
}

TEST_F(ViewsFixture, TemplateWithoutThePart_IsLoggedAndNothingIsHeld) {
    auto& pointer = Make<TutorialPointerView>("Pointer");
    engine::CaptureLog log;
    // With no build function the template's root has no part on it, so the lookup fails and the
    // warning names the template.
    pointer.SetPulseView(engine::Template("Empty", nullptr));
    EXPECT_EQ(pointer.PulseView(), nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"The tutorial part template Empty has no BasePulseView on its root"});
    // The object made from the template must not stay behind under the view when its part is
    // missing.
    EXPECT_EQ(LiveChildren(pointer.GetNode()), 0u);
    pointer.Hide();  // nothing held: nothing to remove
}

TEST_F(ViewsFixture, CharacterView_HideClearsThePicture) {
    auto& character = Make<TutorialCharacterView>("Character");
    auto& image = character.GetNode().AddComponent<engine::Image>();
    character.CharacterImage = &image;
    image.SetPicture("Sprites/UI/Parrot");
    character.Hide();
    EXPECT_FALSE(image.HasPicture());
    // An empty handle in place of the image: Hide has to skip the clearing.
    character.CharacterImage = {};
    character.Hide();  // a missing image is tolerated
}

TEST_F(ViewsFixture, UnmaskView_ShowRefreshesTheMaskAndTheBlockerFollowsInteractable) {
    auto& unmask = Make<TutorialUnmaskView>("Unmask");
    engine::Node& blocker = unmask.GetNode().AddChild("Blocker");
    auto& mask = unmask.GetNode().AddChild("Mask").AddComponent<ShadeCutOut>();
    unmask.RaycastBlocker = blocker.GetHandle();
    unmask.SoftMaskComponent = engine::Handle<engine::Component>(&mask);
    // Starts from the hidden state, so that the Show below really is a change.
    unmask.Hide();

    unmask.Show();
    EXPECT_TRUE(unmask.GetNode().ActiveSelf());
    // Show switches the mask off and a short delay switches it on again. It is still off after
    // 0.03 s and on after 0.03 + 0.04 = 0.07 s, so the delay lies between the two.
    EXPECT_FALSE(mask.Enabled());
    engine->StepSeconds(0.03);
    EXPECT_FALSE(mask.Enabled());
    engine->StepSeconds(0.04);
    EXPECT_TRUE(mask.Enabled());

    // Goes through both directions of the change. The blocker is active exactly while the view is
    // not interactable.
    for (bool interactable : {false, true, false}) {
        unmask.SetInteractable(interactable);
        EXPECT_EQ(blocker.ActiveSelf(), !interactable);
    }
}

TEST_F(ViewsFixture, ShadeCutOut_StripsFrameTheHole) {
    engine::Node& shade = canvas->AddChild("Shade");
    // Anchors at the corners and no size delta make the shade fill its parent, so the strips can
    // reach the screen's edges.
    engine::RequireRect(shade).SetAnchors({0, 0}, {1, 1});
    engine::RequireRect(shade).SetSizeDelta({0, 0});
    // Adds a child with a rectangle and returns a handle to it, the form in which the cut-out
    // holds its strips.
    auto strip = [&](const char* name) { return engine::Handle(&engine::RequireRect(shade.AddChild(name))); };
    auto& cut = shade.AddComponent<ShadeCutOut>();
    cut.Top = strip("Top");
    cut.Bottom = strip("Bottom");
    cut.Left = strip("Left");
    cut.Right = strip("Right");
    // No margin, so the strips end exactly at the hole's edges and the numbers below stay simple.
    cut.Margin = 0;
    cut.SetHole({100, 200, 300, 400});  // on the 1080 x 1920 headless screen
    struct Expected {
        engine::RectTransform* strip;
        engine::Rect rect;  // on the screen
    };
    // The hole covers x from 100 to 400 and y from 200 to 600. Bottom and top take the full width,
    // the top being 1920 - 600 = 1320 high. Left and right take only the hole's height, the right
    // being 1080 - 400 = 680 wide, so no two strips overlap.
    const Expected expected[] = {{cut.Bottom.Get(), {0, 0, 1080, 200}},
                                 {cut.Top.Get(), {0, 600, 1080, 1320}},
                                 {cut.Left.Get(), {0, 200, 100, 400}},
                                 {cut.Right.Get(), {400, 200, 680, 400}}};
    for (const Expected& e : expected) {
        const engine::Rect got = e.strip->ScreenRect();
        EXPECT_NEAR(got.x, e.rect.x, 0.5f) << e.strip->GetNode().Name();
        EXPECT_NEAR(got.y, e.rect.y, 0.5f) << e.strip->GetNode().Name();
        EXPECT_NEAR(got.width, e.rect.width, 0.5f) << e.strip->GetNode().Name();
        EXPECT_NEAR(got.height, e.rect.height, 0.5f) << e.strip->GetNode().Name();
    }

    // Disabled, the strips stay; enabled, they follow the hole at once.
    cut.SetEnabled(false);
    cut.SetHole({500, 500, 100, 100});
    engine->Step();
    // The bottom strip is as high as the hole's lower edge: 200 from the old hole, where the new
    // one would give 500.
    EXPECT_NEAR(cut.Bottom->ScreenRect().height, 200, 0.5f);
    cut.SetEnabled(true);
    // No frame is stepped after enabling, so the strips must be laid out within SetEnabled itself.
    EXPECT_NEAR(cut.Bottom->ScreenRect().height, 500, 0.5f);
}

}  // namespace
}  // namespace tools_test
