/*
 * Builds the full-screen layer that receives play area input: an overlay canvas with a hit tester,
 * and beneath it a transparent image whose node also carries the catcher handed back to the
 * caller.
 */
#include "input/PlayAreaCatcher.h"

#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace Core::Input {

PointerEventCatcher& AddPlayAreaCatcher(engine::Node& parent) {
    engine::Node& layer = parent.AddChild("PlayArea");
    auto& canvas = layer.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortOrder(PlayAreaSortOrder);
    layer.AddComponent<engine::CanvasHitTester>();

    engine::Node& node = layer.AddChild("PointerEventCatcher");
    engine::RectTransform& rect = engine::RequireRect(node);
    // Anchors at both corners with no extra size make it fill the canvas.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& image = node.AddComponent<engine::Image>();
    image.SetColor(engine::Color::Clear());
    return node.AddComponent<PointerEventCatcher>();
}

}  // namespace Core::Input
