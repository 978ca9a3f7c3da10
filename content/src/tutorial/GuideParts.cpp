/*
 * Animates the tutorial's arrow, ring and speech bubble and builds the templates they come from.
 * Each template's builder adds the view to the root, makes its pictures and stores them in the
 * view's fields. The arrow and the ring stay still until PlayAnimation sets their flag; from then
 * on Update moves them from a clock of their own. The bubble has no loop and runs a single tween
 * instead.
 */
#include "tutorial/GuideParts.h"

#include <cmath>

#include "core/Engine.h"
#include "core/Node.h"
#include "interface/Element.h"
#include "interface/Palette.h"
#include "tween/Tweens.h"
#include "ui/UiTweens.h"

namespace content::tutorial {

using ui::Element;
using ui::Sprite;

namespace {
constexpr double Tau = 6.283185307179586;

double Advance(double& clock, engine::Engine& engine) {
    // Unscaled time, so a slowed or paused game doesn't slow the loops. Each part passes its own
    // clock, which starts at zero and runs only while it plays.
    clock += engine.GetTime().unscaledDeltaTime;
    return clock;
}

// Texts and pictures of a part are seen, never hit.
void NothingHits(engine::Node& root) {
    // Reaches only graphics that exist already, so the builders call this last.
    for (engine::Graphic* graphic : root.GetComponentsInChildren<engine::Graphic>(true)) {
        graphic->SetRaycastTarget(false);
    }
}
}  // namespace

void ArrowPointer::Update() {
    if (!_playing || !PointerImage) {
        return;
    }
    const double t = Advance(_clock, GetEngine());
    // The absolute value turns the swing into a bounce that never drops below Lift. The arrow
    // peaks about every 0.56 seconds, at 46 + 22 = 68 units.
    const auto bob = static_cast<float>(std::abs(std::sin(t * Tau * 0.9)));
    PointerImage->GetRectTransform().SetAnchoredPosition({0, Lift + Bob * bob});
}

void RingPulse::Update() {
    if (!_playing || !PulseImage) {
        return;
    }
    const double t = Advance(_clock, GetEngine());
    // At t = 0.55 the phase is 0.5, the scale 0.975 and the alpha 0.475. Alpha reaches 0 as the
    // phase nears 1, so the jump back to the small ring isn't seen.
    const auto phase = static_cast<float>(std::fmod(t, 1.1) / 1.1);  // 0..1, then again
    const float scale = 0.7f + 0.55f * phase;
    PulseImage->GetRectTransform().SetLocalScale({scale, scale, 1});
    engine::Color color = PulseImage->GetColor();
    color.a = 0.95f * (1 - phase);
    PulseImage->SetColor(color);
}

void BubbleDialogue::PlayAnimation(std::function<void()> animated) {
    auto& rect = *engine::RectTransform::Of(GetNode());
    // Set before the tween starts, so the pop begins at 0.8 each time; OutBack carries it a little
    // past full size before it settles. The callback runs when the tween completes.
    rect.SetLocalScale({0.8f, 0.8f, 1});
    engine::tween::ScaleTo(rect, {1, 1, 1}, PopSeconds)
        .SetEase(engine::tween::Ease::OutBack)
        .SetTimeMode(engine::tween::TimeMode::Real)
        .OnComplete(std::move(animated));
}

engine::Template ArrowPointerTemplate() {
    // The height comes to 46 + 22 + 150 = 218, where 150 is the arrow picture's own height.
    return engine::Template("ArrowPointer", [](engine::Node& root) {
        // From the target's centre up to the highest the arrow bobs.
        Element(root).Pivot({0.5f, 0}).Size({120, ArrowPointer::Lift + ArrowPointer::Bob + 150});
        auto& pointer = root.AddComponent<ArrowPointer>();
        pointer.PointerSprite = Sprite("TutorialPointer");
        pointer.PointerImage = Element(root, "Arrow")
                                   .Anchor({0.5f, 0})
                                   .Pivot({0.5f, 0})
                                   .At({0, ArrowPointer::Lift})
                                   .Size({120, 150})
                                   .Picture(pointer.PointerSprite)
                                   .Image();
        NothingHits(root);
    });
}

engine::Template RingPulseTemplate() {
    return engine::Template("RingPulse", [](engine::Node& root) {
        // The picture is 230 wide and swells to 1.25 times that, 287.5, which just fits.
        Element(root).Size({290, 290});  // the ring at its widest
        auto& pulse = root.AddComponent<RingPulse>();
        pulse.PulseSprite = Sprite("TutorialPulse");
        pulse.PulseImage = Element(root, "Ring").Size({230, 230}).Picture(pulse.PulseSprite).Image();
        NothingHits(root);
    });
}

engine::Template BubbleDialogueTemplate() {
    return engine::Template("BubbleDialogue", [](engine::Node& root) {
        Element(root).Stretch();
        auto& bubble = root.AddComponent<BubbleDialogue>();
        bubble.DialogueSprite = Sprite("TutorialBubble");
        // Negative insets let the bubble's picture spill past the root, while the text's positive
        // ones keep the words inside it.
        bubble.DialogueImage = Element(root, "Bubble").Stretch(-18, -18, -18, -26).Picture("").Image();
        bubble.DialogueText = Element(root, "Text")
                                  .Stretch(34, 34, 26, 30)
                                  .Label("", 46, engine::Alignment::MiddleLeft, ui::palette::Ink())
                                  .Text();
        NothingHits(root);
    });
}

}  // namespace content::tutorial
