#include "ui/Canvas.h"

#include "core/Engine.h"
#include "core/Node.h"
#include "scene3d/Screen.h"
#include "ui/CanvasScaler.h"
#include "ui/EventSystem.h"

namespace engine {

namespace {
const Canvas* CanvasAbove(const Canvas& canvas) {
    const Node* parent = canvas.GetNode().Parent();
    return parent != nullptr ? parent->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

bool Canvas::IsRootCanvas() const {
    return CanvasAbove(*this) == nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* above = CanvasAbove(*root)) {
        root = above;
    }
    return *root;
}

int Canvas::SortOrder() const {
    if (_overrideSorting) {
        return _sortOrder;
    }
    return RootCanvas()._sortOrder;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    if (root._renderMode == RenderMode::WorldSpace) {
        return 1;
    }
    const auto* scaler = root.GetNode().GetComponent<CanvasScaler>();
    if (scaler == nullptr || !scaler->Enabled()) {
        return 1;
    }
    const Screen& screen = root.GetEngine().Extension<Screen>();
    return scaler->ScaleFactorFor({static_cast<float>(screen.Width()), static_cast<float>(screen.Height())});
}

RectTransform& Canvas::GetRectTransform() const {
    if (!_rect) {
        const_cast<Canvas*>(this)->_rect = &RequireRect(GetNode());
    }
    return *_rect;
}

bool Canvas::DrivenPlacement(RectPlacement& placement) const {
    if (_renderMode == RenderMode::WorldSpace || !IsRootCanvas()) {
        return false;
    }
    const Screen& screen = GetEngine().Extension<Screen>();
    const Vec2 pixels{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    const float scale = ScaleFactor();
    const Vec2 size = pixels / scale;
    placement.origin = Vec3(pixels * 0.5f, 0);
    placement.scale = Vec3(scale);
    placement.rect = Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    return true;
}

Mat4 Canvas::CanvasToWorld() const {
    return Mat4(1.0f);
}

bool Canvas::ScreenToCanvas(Vec2 screen, Vec2& canvasPoint) const {
    if (GetRenderMode() == RenderMode::WorldSpace) {
        return false;
    }
    canvasPoint = screen;
    return true;
}

Vec2 Canvas::CanvasToScreen(Vec3 canvasPoint) const {
    return Vec2(canvasPoint);
}

void Canvas::Awake() {
    _rect = &RequireRect(GetNode());
    _rect->_canvas = this;
}

void Canvas::OnEnable() {
    EventSystem& events = GetEngine().Extension<EventSystem>();
    _enableSequence = events.NextEnableSequence();
    events.AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (auto* events = GetEngine().FindExtension<EventSystem>()) {
        events->RemoveCanvas(*this);
    }
}

void Canvas::OnDestroy() {
    if (RectTransform* rect = _rect.Get(); rect != nullptr && rect->_canvas == this) {
        rect->_canvas.Reset();
    }
}

}  // namespace engine
