/*
 * Builds the first-session tutorial's canvas and wires its views to the component that runs them.
 * BuildTutorial puts that component on the canvas, fills in its texts and part templates, then
 * builds the layers from back to front: the shade with a hole, the plain full-screen shade, and a
 * safe area holding the pointer and the guide. The shades, pointer, character and dialogue start
 * inactive, and the tutorial component gets handles to the node above them all and to the guide.
 */
#include "tutorial/TutorialInterface.h"

#include "core/Node.h"
#include "game/tutorial/FirstSessionTutorialView.h"
#include "interface/Element.h"
#include "interface/GameWindows.h"
#include "interface/Palette.h"
#include "tools/screen/SafeArea.h"
#include "tools/tutorial/ShadeCutOut.h"
#include "tools/tutorial/TutorialCharacterView.h"
#include "tools/tutorial/TutorialPointerView.h"
#include "tools/tutorial/TutorialScreenShadingView.h"
#include "tools/tutorial/TutorialTextDialogView.h"
#include "tools/tutorial/TutorialUnmaskView.h"
#include "tutorial/GuideParts.h"
#include "ui/CanvasGroup.h"

namespace content::tutorial {

using ui::Element;
using ui::Sprite;

namespace {

constexpr float GuideHeight = 300;
// Shared by the four strips and the full-screen dim, so changing between the two doesn't alter the
// tint.
const engine::Color ShadeColour = ui::Hex(0x0B1A2A, 0.55f);

engine::Node& Seen(engine::Node& node) {
    for (engine::Graphic* graphic : node.GetComponentsInChildren<engine::Graphic>(true)) {
        // With this off, touches pass through the pictures to what lies beneath. It covers only
        // graphics already under the node, so call it after they are added.
        graphic->SetRaycastTarget(false);
    }
    return node;
}

// The shade around the target: four strips and a gold rim at the hole.
void BuildShade(engine::Node& views) {
    Element shade(views, "Shade");
    shade.Stretch().Inactive();
    shade.Node().AddComponent<engine::CanvasGroup>();
    auto& unmask = shade.Node().AddComponent<Core::Tutorial::TutorialUnmaskView>();
    // The shade has to reach the screen's edges, so it ignores the safe area and is built outside
    // the Safe element.
    unmask.NeedSafeArea = false;
    unmask.Order = 0;
    Element cut(shade.Node(), "CutOut");
    cut.Stretch();
    auto& cutOut = cut.Node().AddComponent<Core::Tutorial::ShadeCutOut>();
    auto strip = [&](const char* name) {
        // Empty until the cut-out first places them.
        return engine::Handle<engine::RectTransform>(
            &Element(cut.Node(), name).Anchor({0, 0}).Size({0, 0}).Colour(ShadeColour).Rect());
    };
    cutOut.Top = strip("Top");
    cutOut.Bottom = strip("Bottom");
    cutOut.Left = strip("Left");
    cutOut.Right = strip("Right");
    // Built after the strips, so the rim is drawn over their edges; it too has no size until it is
    // placed.
    cutOut.Rim = engine::Handle<engine::RectTransform>(
        &Element(cut.Node(), "Rim").Anchor({0, 0}).Size({0, 0}).Picture(Sprite("TutorialRim")).Rect());
    // Comes after the strips and rim but before the blocker is made. The blocker is there to catch
    // touches, and it lies outside CutOut, so it keeps its hits.
    Seen(cut.Node());
    // Relies on the strip having an Image, which Colour gave it. Only the top strip stands for the
    // background here; the cut-out itself is handed over as the mask.
    unmask.BackgroundMaskImage = &*cutOut.Top->GetNode().GetComponent<engine::Image>();
    unmask.SoftMaskComponent = engine::Handle<engine::Component>(&cutOut);
    // Swallows every touch while the tutorial wants none through (not in the first session).
    unmask.RaycastBlocker =
        Element(shade.Node(), "Blocker").Stretch().Colour(ui::Hex(0x000000, 0)).Inactive().Node().GetHandle();
}

void BuildScreenShade(engine::Node& views) {
    Element dim(views, "Dim");
    // One sheet over the whole screen with no hole, for moments without a target.
    dim.Stretch().Colour(ShadeColour).Inactive();
    auto& shading = dim.Node().AddComponent<Core::Tutorial::TutorialScreenShadingView>();
    shading.NeedSafeArea = false;
    shading.BackgroundImage = &dim.Image();
    Seen(dim.Node());
}

void BuildPointer(engine::Node& safe) {
    Element pointer(safe, "Pointer");
    // A bare point with no size or picture; the arrow and ring templates are handed to the
    // tutorial component separately.
    pointer.Anchor({0, 0}).Size({0, 0}).Inactive();
    pointer.Node().AddComponent<engine::CanvasGroup>();
    pointer.Node().AddComponent<Core::Tutorial::TutorialPointerView>().Order = 2;
}

// The parrot on the left, its bubble beside it, the skip button on the bubble's corner.
engine::RectTransform& BuildGuide(engine::Node& safe, Game::Tutorial::FirstSessionTutorialView& tutorial) {
    Element guide(safe, "Guide");
    // Spans the parent's width less 48 units, 24 a side, and hangs 300 down from its pivot at the
    // top edge. With a parent 1080 wide the guide is 1032.
    guide.Anchors({0, 0.5f}, {1, 0.5f}).Pivot({0.5f, 1}).Size({-48, GuideHeight});

    Element character(guide.Node(), "Character");
    character.Anchor({0, 0}).Pivot({0, 0}).At({0, 0}).Size({250, 250}).Picture("").Inactive();
    auto& parrot = character.Node().AddComponent<Core::Tutorial::TutorialCharacterView>();
    parrot.CharacterRect = &character.Rect();
    parrot.CharacterImage = &character.Image();
    parrot.Order = 1;
    // The parrot is only looked at, so touches on it go through to the game.
    Seen(character.Node());

    Element dialogue(guide.Node(), "Dialogue");
    // Starts 230 from the left while the character is 250 wide, so the two overlap by 20 and the
    // bubble sits close against the parrot.
    dialogue.Stretch(230, 0, 0, 0).Inactive();
    auto& dialog = dialogue.Node().AddComponent<Core::Tutorial::TutorialTextDialogView>();
    // An empty holder that fills the dialogue, kept apart from the bubble, whose template goes to
    // the tutorial component.
    dialog.DialogueHost = Element(dialogue.Node(), "Host").Stretch().Node().GetHandle();
    dialog.Order = 3;

    Element skip(guide.Node(), "Skip");
    // Pivoted on its middle and 4 above the guide's bottom edge, so the 72-high button runs from
    // 32 below that edge to 40 above it. It hangs from the guide and not from the dialogue, so it
    // doesn't depend on the dialogue being active.
    skip.Anchor({1, 0})
        .Pivot({1, 0.5f})
        .At({-20, 4})
        .Size({190, 72})
        .Picture(Sprite("ButtonGrey"))
        .Pressable();
    Element(skip.Node(), "Label").Stretch().Label("SKIP", 36);
    tutorial.skipButton = &skip.Button();
    return guide.Rect();
}

}  // namespace

void BuildTutorial(engine::Node& gameRoot) {
    engine::Node& canvas = ui::ScreenCanvas(gameRoot, "Tutorial", 30);
    auto& tutorial = canvas.AddComponent<Game::Tutorial::FirstSessionTutorialView>();
    tutorial.cabinText = "Ahoy, Captain! Tap your cabin to fit out the ship.";
    tutorial.upgradeText = "Buy a room, then raise its level here. Every level brings in more gold.";
    tutorial.voyageText = "Gold comes in as you sail. When this bar fills, the voyage pays a reward!";
    tutorial.characterPicture = Sprite("TutorialParrot");
    tutorial.pointerTemplate = ArrowPointerTemplate();
    tutorial.pulseTemplate = RingPulseTemplate();
    tutorial.dialogueTemplate = BubbleDialogueTemplate();

    // The Element here is a temporary, but the node belongs to the canvas, so the reference
    // outlives it.
    engine::Node& views = Element(canvas, "Views").Stretch().Node();
    tutorial.views = views.GetHandle();
    // Both shades go in before Safe, so the pointer and guide are drawn over them.
    BuildShade(views);
    BuildScreenShade(views);
    Element safe(views, "Safe");
    safe.Stretch();
    // Only what is under Safe is kept within the safe area, and that is the pointer and the guide.
    safe.Node().AddComponent<Core::Tools::SafeArea>();
    BuildPointer(safe.Node());
    // Needs the tutorial component as well, because BuildGuide stores the skip button in it.
    tutorial.guide = &BuildGuide(safe.Node(), tutorial);
}

}  // namespace content::tutorial
