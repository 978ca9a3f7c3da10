/*
 * Builds the loading screen as a tree of nodes: a scaled canvas holding a background, a title, an
 * icon and two bars. The two helpers make stretched rects and bars. The finished parts are then
 * handed by pointer to a LoadingScreenView on the screen's own node, which therefore comes last.
 */
#include "content/LoadingScreen.h"

#include "core/Node.h"
#include "framework/loading/LoadingScreenView.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasScaler.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"

namespace content {

namespace {
engine::RectTransform& Stretch(engine::Node& node) {
    auto& rect = node.AddComponent<engine::RectTransform>();
    // Anchors on opposite corners with a size delta of zero make the rect exactly as large as its
    // parent, whatever size that has.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

// A horizontal bar anchored across the screen at height y (0..1 of the screen).
engine::Slider& Bar(engine::Node& parent, const char* name, float y, float height, engine::Color fill) {
    engine::Node& node = parent.AddChild(name);
    auto& rect = node.AddComponent<engine::RectTransform>();
    // The anchors differ in x but not in y, so the width follows the parent and the height is
    // fixed. On a parent 1080 wide the bar spans 162 to 918, which is 756 units.
    rect.SetAnchorMin({0.15f, y});
    rect.SetAnchorMax({0.85f, y});
    rect.SetSizeDelta({0, height});
    node.AddComponent<engine::Image>().SetColor({0.08f, 0.12f, 0.2f, 1});
    engine::Node& fillNode = node.AddChild("Fill");
    auto& fillRect = Stretch(fillNode);
    fillNode.AddComponent<engine::Image>().SetColor(fill);
    auto& slider = node.AddComponent<engine::Slider>();
    // The fill is a stretched child of the bar, so the slider works within the bar's own bounds.
    slider.SetFillRect(&fillRect);
    // The bar displays a value and must not be dragged by the player.
    slider.SetInteractable(false);
    return slider;
}
}  // namespace

engine::Node& BuildLoadingScreen(engine::Node& parent) {
    engine::Node& screen = parent.AddChild("LoadingScreen");
    auto& canvas = screen.AddComponent<engine::Canvas>();
    // A high order keeps this canvas above canvases with a lower one.
    canvas.SetSortOrder(1000);
    auto& scaler = screen.AddComponent<engine::CanvasScaler>();
    scaler.SetMode(engine::CanvasScaler::Mode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    // Halfway between matching the width and matching the height, so neither side alone decides
    // the scale when the screen is not 9:16.
    scaler.SetMatchWidthOrHeight(0.5f);
    Stretch(screen);
    screen.AddComponent<engine::CanvasGroup>();

    engine::Node& background = screen.AddChild("Background");
    Stretch(background);
    auto& backgroundImage = background.AddComponent<engine::Image>();
    backgroundImage.SetPicture("Sprites/Loading/Background");

    engine::Node& title = screen.AddChild("Title");
    auto& titleRect = title.AddComponent<engine::RectTransform>();
    titleRect.SetAnchorMin({0.5f, 0.6f});
    titleRect.SetAnchorMax({0.5f, 0.6f});
    titleRect.SetSizeDelta({900, 264});  // the picture's 1024 x 300, kept in proportion
    title.AddComponent<engine::Image>().SetPicture("Sprites/Loading/Title");

    engine::Node& icon = screen.AddChild("Icon");
    auto& iconRect = icon.AddComponent<engine::RectTransform>();
    iconRect.SetAnchorMin({0.5f, 0.78f});
    iconRect.SetAnchorMax({0.5f, 0.78f});
    iconRect.SetSizeDelta({256, 256});
    auto& iconImage = icon.AddComponent<engine::Image>();
    iconImage.SetPicture("Sprites/Loading/Icon");

    engine::Slider& progress = Bar(screen, "LoadingProgress", 0.2f, 36, {0.95f, 0.75f, 0.2f, 1});
    engine::Slider& animated = Bar(screen, "AnimateProgress", 0.16f, 12, {1, 1, 1, 0.8f});

    // The view keeps plain pointers to components on nodes below its own. Removing a bar or the
    // icon from the tree while the view still uses it would leave a dangling pointer.
    auto& view = screen.AddComponent<Core::AppContext::Loading::LoadingScreenView>();
    view._loadingProgress = &progress;
    view._animateProgress = &animated;
    view._iconImages.push_back(&iconImage);
    return screen;
}

}  // namespace content
