/*
 * Computes the colour a graphic is drawn with and links the graphic to its node's rectangle. The
 * tint multiplies the base colour without changing it, and group opacity scales only alpha: 1 with
 * tint 0.5 and group 0.5 gives 0.25.
 */
#include "ui/Graphic.h"

#include <cassert>

#include "core/Node.h"
#include "ui/CanvasGroup.h"

namespace engine {

Color Graphic::DrawColor() const {
    return DrawColor(CanvasGroup::Combined(GetNode()).alpha);
}

Color Graphic::DrawColor(float groupAlpha) const {
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a * groupAlpha};
}

RectTransform& Graphic::GetRectTransform() const {
    // Looked up on first use, so this also works before Awake.
    if (!_rect) {
        _rect = &RequireRect(GetNode());
    }
    return *_rect;
}

void Graphic::Awake() {
    RectTransform& rect = GetRectTransform();
    assert((!rect._graphic || rect._graphic == this) &&
           "a node carries one graphic: put the second on a child");
    rect._graphic = this;
}

void Graphic::OnDestroy() {
    if (RectTransform* rect = _rect.Get(); rect != nullptr && rect->_graphic == this) {
        rect->_graphic.Reset();
    }
}

}  // namespace engine
