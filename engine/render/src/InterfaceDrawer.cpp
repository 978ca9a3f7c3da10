#include "InterfaceDrawer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "scene3d/Camera.h"
#include "ui/Canvas.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/Outline.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace engine {

namespace {

bool DrawnAsOverlay(const Canvas& canvas) {
    const Canvas& root = canvas.RootCanvas();
    const RenderMode mode = root.GetRenderMode();
    return mode == RenderMode::ScreenSpaceOverlay ||
           (mode == RenderMode::ScreenSpaceCamera && root.GetCamera() == nullptr);
}

void WalkActive(const Node& node, const std::function<void(const Node&)>& visit) {
    if (!node.ActiveSelf()) {
        return;
    }
    visit(node);
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        WalkActive(node.Child(i), visit);
    }
}

// Where a ray from the rectangle's centre at an angle leaves it.
Vec2 OnEdge(const Rect& rect, float radians) {
    const Vec2 centre = rect.Center();
    const Vec2 half = rect.Size() * 0.5f;
    const Vec2 direction{std::cos(radians), std::sin(radians)};
    float t = std::numeric_limits<float>::max();
    if (std::fabs(direction.x) > 1e-6f) {
        t = std::min(t, half.x / std::fabs(direction.x));
    }
    if (std::fabs(direction.y) > 1e-6f) {
        t = std::min(t, half.y / std::fabs(direction.y));
    }
    return centre + direction * t;
}

}  // namespace

bool InterfaceDrawer::Projection::Map(const Vec3& canvas, Vec2& screen) const {
    if (!world) {
        screen = Vec2(canvas);
        return true;
    }
    const Vec4 clip = canvasToClip * Vec4(canvas, 1);
    if (clip.w <= 1e-6f) {
        return false;
    }
    const Vec2 ndc = Vec2(clip) / clip.w;
    screen = {pixels.x + (ndc.x * 0.5f + 0.5f) * pixels.width,
              pixels.y + (ndc.y * 0.5f + 0.5f) * pixels.height};
    return true;
}

float InterfaceDrawer::Projection::PixelsPerUnit(const Vec3& canvas) const {
    if (!world) {
        return 1;
    }
    Vec2 a;
    Vec2 b;
    if (!Map(canvas, a) || !Map(canvas + Vec3(0, 1, 0), b)) {
        return 1;
    }
    return std::max(glm::length(b - a), 1e-3f);
}

InterfaceDrawer::InterfaceDrawer(Engine& engine, PictureCache& pictures, Font* font)
    : _engine(engine), _pictures(pictures), _font(font) {}

void InterfaceDrawer::CollectLayers() {
    _layers.clear();
    auto visit = [this](const Node& node) {
        const Canvas* canvas = node.GetComponent<Canvas>();
        if (canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->IsSortingCanvas() &&
            canvas->RootCanvas().IsActiveAndEnabled()) {
            _layers.push_back(canvas);
        }
    };
    SceneManager& scenes = _engine.Scenes();
    for (const auto& root : scenes.PersistentScene().Roots()) {
        WalkActive(*root, visit);
    }
    if (Scene* active = scenes.ActiveScene()) {
        for (const auto& root : active->Roots()) {
            WalkActive(*root, visit);
        }
    }
    std::stable_sort(_layers.begin(), _layers.end(), [](const Canvas* a, const Canvas* b) {
        const bool overlayA = DrawnAsOverlay(*a);
        const bool overlayB = DrawnAsOverlay(*b);
        if (overlayA != overlayB) {
            return overlayB;  // overlays last, on top
        }
        if (a->SortOrder() != b->SortOrder()) {
            return a->SortOrder() < b->SortOrder();
        }
        return a->EnableSequence() < b->EnableSequence();
    });
}

bool InterfaceDrawer::PrepareProjection(const Canvas& layer) {
    _projection = Projection{};
    if (layer.GetRenderMode() != RenderMode::WorldSpace) {
        return true;
    }
    const Camera* camera = layer.EventCamera();
    if (camera == nullptr || !camera->IsActiveAndEnabled()) {
        return false;  // nobody sees it
    }
    _projection.world = true;
    _projection.canvasToClip =
        camera->ProjectionMatrix() * camera->WorldToCameraMatrix() * layer.CanvasToWorld();
    _projection.pixels = camera->PixelRect();
    return true;
}

void InterfaceDrawer::Draw(Painter2D& painter, FrameStats& stats) {
    CollectLayers();
    for (const Canvas* layer : _layers) {
        if (!PrepareProjection(*layer)) {
            continue;
        }
        DrawNode(layer->GetNode(), nullptr, painter, stats);
    }
}

void InterfaceDrawer::DrawNode(const Node& node, const RectPlacement* parent, Painter2D& painter,
                               FrameStats& stats) {
    // Placements are worked out down the tree, each from its parent's.
    RectPlacement placement;
    const RectPlacement* own = nullptr;
    if (const auto* rect = node.GetComponent<RectTransform>()) {
        placement = parent != nullptr && node.GetComponent<Canvas>() == nullptr ? rect->PlaceIn(*parent)
                                                                                : rect->Placement();
        own = &placement;
        if (const auto* graphic = node.GetComponent<Graphic>();
            graphic != nullptr && graphic->IsActiveAndEnabled()) {
            DrawGraphic(*graphic, placement, painter);
            ++stats.interfaceElements;
        }
    }
    DrawChildren(node, own, painter, stats);
}

void InterfaceDrawer::DrawChildren(const Node& node, const RectPlacement* placement, Painter2D& painter,
                                   FrameStats& stats) {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.Child(i);
        if (!child.ActiveSelf()) {
            continue;
        }
        // A canvas that sorts on its own is a layer of its own.
        if (const auto* canvas = child.GetComponent<Canvas>();
            canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->IsSortingCanvas()) {
            continue;
        }
        DrawNode(child, placement, painter, stats);
    }
}

void InterfaceDrawer::DrawGraphic(const Graphic& graphic, const RectPlacement& placement,
                                  Painter2D& painter) {
    const Color color = graphic.DrawColor();
    if (color.a <= 0.0f) {
        return;
    }
    _shape.clear();
    const Texture* texture = nullptr;
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        texture = ImageShape(*image, placement);
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        texture = TextShape(*text, placement, painter);
    }
    if (_shape.empty()) {
        return;
    }
    if (const auto* outline = graphic.GetNode().GetComponent<Outline>();
        outline != nullptr && outline->IsShown()) {
        Color outlineColor = outline->GetColor();
        outlineColor.a *= color.a;
        for (const Vec2& offset : outline->Offsets()) {
            Emit(painter, texture, placement, offset, outlineColor);
        }
    }
    Emit(painter, texture, placement, {0, 0}, color);
}

const Texture* InterfaceDrawer::ImageShape(const Image& image, const RectPlacement& placement) {
    const Rect whole = placement.rect;
    if (whole.width == 0 || whole.height == 0) {
        return nullptr;
    }
    const Texture* texture = image.HasPicture() ? _pictures.Find(image.Picture()) : nullptr;
    if (image.HasPicture() && texture == nullptr) {
        return nullptr;  // a missing picture draws nothing (logged by the cache)
    }
    auto vertex = [&](Vec2 local) {
        const Vec2 fraction = (local - Vec2(whole.xMin(), whole.yMin())) / whole.Size();
        return ShapeVertex{local, {fraction.x, 1.0f - fraction.y}};
    };
    const bool radial = image.Type() == ImageType::Filled && image.GetFillMethod() == FillMethod::Radial360;
    if (!radial) {
        const Rect r = image.VisibleRect();
        if (r.width <= 0 || r.height <= 0) {
            return texture;
        }
        const ShapeVertex a = vertex({r.xMin(), r.yMin()}), b = vertex({r.xMin(), r.yMax()}),
                          c = vertex({r.xMax(), r.yMax()}), d = vertex({r.xMax(), r.yMin()});
        _shape.insert(_shape.end(), {a, b, c, a, c, d});
        return texture;
    }
    // A clockwise sweep from the origin's side, as a fan from the centre.
    const float amount = image.FillAmount();
    if (amount <= 0) {
        return texture;
    }
    const float pi = glm::pi<float>();
    const int origin = ((image.FillOrigin() % 4) + 4) % 4;  // bottom, right, top, left
    const float start = -pi * 0.5f + static_cast<float>(origin) * pi * 0.5f;
    const float sweep = amount * 2 * pi;
    std::vector<float> angles{start};
    const Vec2 half = whole.Size() * 0.5f;
    const float cornerAngles[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x),
                                   std::atan2(-half.y, -half.x), std::atan2(-half.y, half.x)};
    for (float corner : cornerAngles) {
        // How far clockwise from the start the corner lies.
        float along = std::fmod(start - corner, 2 * pi);
        if (along < 0) {
            along += 2 * pi;
        }
        if (along > 1e-5f && along < sweep) {
            angles.push_back(start - along);
        }
    }
    angles.push_back(start - sweep);
    std::sort(angles.begin(), angles.end(), std::greater<>());
    const ShapeVertex centre = vertex(whole.Center());
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        _shape.insert(_shape.end(),
                      {centre, vertex(OnEdge(whole, angles[i])), vertex(OnEdge(whole, angles[i + 1]))});
    }
    return texture;
}

const Texture* InterfaceDrawer::TextShape(const Text& text, const RectPlacement& placement,
                                          Painter2D& painter) {
    if (_font == nullptr || text.GetText().empty()) {
        return nullptr;
    }
    // Glyphs are rasterised at the pixels one local unit covers on screen.
    const float pixelsPerLocal = std::fabs(placement.scale.y) * _projection.PixelsPerUnit(placement.origin);
    if (!(pixelsPerLocal > 1e-4f)) {
        return nullptr;
    }
    _spans.clear();
    if (text.RichText()) {
        for (const TextRun& run : text.Runs()) {
            _spans.push_back({DecodeUtf8(run.text), Font::ClampSize(run.fontSize * pixelsPerLocal)});
        }
    } else {
        _spans.push_back({DecodeUtf8(text.GetText()), Font::ClampSize(text.FontSize() * pixelsPerLocal)});
    }
    const Rect& r = placement.rect;
    const Rect box{r.x * pixelsPerLocal, r.y * pixelsPerLocal, r.width * pixelsPerLocal,
                   r.height * pixelsPerLocal};
    const TextLayout layout = LayOutText(*_font, _spans, box, AlignmentFraction(text.GetAlignment()));

    const float atlas = Font::AtlasSize;
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Glyph& glyph = _font->GlyphFor(placed.codepoint, placed.pixelSize);
        if (glyph.width <= 0 || glyph.height <= 0) {
            continue;
        }
        Vec2 pen = placed.pen;
        if (!_projection.world) {
            // Whole screen pixels keep small text sharp.
            const Vec2 screen = placement.ToCanvas(pen / pixelsPerLocal);
            pen += (glm::round(screen) - screen) * pixelsPerLocal / glm::abs(Vec2(placement.scale));
        }
        const float x0 = (pen.x + glyph.left) / pixelsPerLocal;
        const float x1 = (pen.x + glyph.left + static_cast<float>(glyph.width)) / pixelsPerLocal;
        const float y1 = (pen.y + glyph.top) / pixelsPerLocal;
        const float y0 = (pen.y + glyph.top - static_cast<float>(glyph.height)) / pixelsPerLocal;
        const float u0 = static_cast<float>(glyph.atlasX) / atlas;
        const float u1 = static_cast<float>(glyph.atlasX + glyph.width) / atlas;
        const float v0 = static_cast<float>(glyph.atlasY) / atlas;
        const float v1 = static_cast<float>(glyph.atlasY + glyph.height) / atlas;
        const ShapeVertex a{{x0, y0}, {u0, v1}}, b{{x0, y1}, {u0, v0}}, c{{x1, y1}, {u1, v0}},
            d{{x1, y0}, {u1, v1}};
        _shape.insert(_shape.end(), {a, b, c, a, c, d});
    }
    return &painter.AtlasOf(*_font);
}

void InterfaceDrawer::Emit(Painter2D& painter, const Texture* texture, const RectPlacement& placement,
                           Vec2 offset, Color color) {
    _out.clear();
    _out.reserve(_shape.size());
    for (const ShapeVertex& v : _shape) {
        const Vec2 canvas = placement.ToCanvas(v.local + offset);
        Vec2 screen;
        if (!_projection.Map(Vec3(canvas, placement.origin.z), screen)) {
            return;  // partly behind the camera: not drawn
        }
        _out.push_back({screen, v.uv, color});
    }
    painter.Triangles(texture, _out);
}

}  // namespace engine
