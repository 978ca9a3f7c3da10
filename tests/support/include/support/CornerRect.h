#pragma once
// Interface nodes for tests, placed the way a test reads them: a rectangle
// whose lower-left corner sits at (x, y) from its parent's lower-left corner,
// of the given size. Header only: the tests that use it link engine_ui.

#include <string>

#include "core/Node.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace testing_support {

inline engine::Node& AddCornerRect(engine::Node& parent, std::string name, engine::Rect r) {
    engine::Node& node = parent.AddChild(std::move(name));
    engine::RectTransform& rect = engine::RequireRect(node);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({r.x, r.y});
    rect.SetSizeDelta({r.width, r.height});
    return node;
}

inline engine::Image& AddCornerImage(engine::Node& parent, std::string name, engine::Rect r,
                                     engine::Color color = engine::Color::White()) {
    engine::Image& image = AddCornerRect(parent, std::move(name), r).AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

}  // namespace testing_support
