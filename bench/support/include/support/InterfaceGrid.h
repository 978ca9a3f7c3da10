#pragma once
// The interface of the frame benchmarks: 1,000 elements on one overlay canvas
// in a 40 x 25 grid, images or texts of a few characters (as money counters
// and labels are).

#include <string>

#include "core/Node.h"
#include "core/Scene.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace bench_support {

// Returns the canvas's node, whose children are the elements in order.
inline engine::Node& BuildInterfaceGrid(engine::Scene& scene, bool texts) {
    using namespace engine;
    Node& root = scene.CreateRoot("Canvas");
    root.AddComponent<Canvas>();
    for (int i = 0; i < 1000; ++i) {
        Node& node = root.AddChild("Element");
        RectTransform& rect = RequireRect(node);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({static_cast<float>(i % 40) * 16.0f, static_cast<float>(i / 40) * 14.0f});
        rect.SetSizeDelta({15, 13});
        if (texts) {
            Text& text = node.AddComponent<Text>();
            text.SetText(std::to_string(i));
            text.SetFontSize(9);
        } else {
            node.AddComponent<Image>().SetColor({static_cast<float>(i % 7) / 7.0f, 0.5f, 0.8f, 1});
        }
    }
    return root;
}

}  // namespace bench_support
