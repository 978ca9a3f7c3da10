/*
 * Turns the node trees of the canvases into screen triangles and rebuilds only what changed.
 * Update walks each layer: DrawNode works out placement, opacity and clip on the way down, and
 * DrawGraphic brings the element's State up to date in two stages, first Shape for triangles in
 * local space, then BuildVertices for their place on the screen. States with something to show are
 * listed in _drawn, and Emit hands them to a sink in that order, so Update must run first in the
 * same frame.
 */
#include "render/InterfaceDrawer.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>
#include <string>

#include <glm/gtc/constants.hpp>

#include "ClipTriangles.h"
#include "core/Engine.h"
#include "core/Node.h"
#include "core/Utf8.h"
#include "scene3d/Camera.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasRegistry.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/Mask.h"
#include "ui/Outline.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace engine {

namespace {

// Where a ray from the rectangle's centre at an angle leaves it.
Vec2 OnEdge(const Rect& rect, float radians) {
    const Vec2 centre = rect.Center();
    const Vec2 half = rect.Size() * 0.5f;
    const Vec2 direction{std::cos(radians), std::sin(radians)};
    // The nearer edge wins, and an axis the ray hardly moves along is left out, as dividing by it
    // would blow up. With half size (50, 20) at 45 degrees, t is the smaller of 70.7 and 28.3,
    // which puts the point (20, 20) from the centre, on the top edge.
    float t = std::numeric_limits<float>::max();
    if (std::fabs(direction.x) > 1e-6f) {
        t = std::min(t, half.x / std::fabs(direction.x));
    }
    if (std::fabs(direction.y) > 1e-6f) {
        t = std::min(t, half.y / std::fabs(direction.y));
    }
    return centre + direction * t;
}

// A point of an element's shape, in its own rectangle's space.
struct ShapeVertex {
    Vec2 local;
    Vec2 uv;  // texture coordinates as stored (v = 0 the top row)
};

}  // namespace

// The inputs the vertices were built from.
struct InterfaceDrawer::Placed {
    RectPlacement placement;
    Color color;
    Projection projection;
    bool outlined = false;
    Color outlineColor;
    Vec2 outlineDistance{0, 0};
    bool clipped = false;
    Rect clip;  // on the screen
    // Compares member by member and exactly, so a field added here takes part by itself. An input
    // of BuildVertices that is missing here would leave old vertices on the screen.
    friend bool operator==(const Placed&, const Placed&) = default;
};

// What is remembered of one graphic between frames, in two levels: the shape in local space and
// the vertices on the screen. A new clip alone therefore rebuilds only the second. The graphic
// holds the state, and the owner token tells which drawer made it.
struct InterfaceDrawer::State final : GraphicDrawState {
    enum class Kind { Image, Text, Other };

    State(std::weak_ptr<const void> owner, Kind kind, uint64_t serial)
        : GraphicDrawState(std::move(owner)), kind(kind), serial(serial) {}

    // Set once from the graphic's dynamic type; the casts in Shape rely on it.
    Kind kind;
    // Names the state among all this drawer made: a frame drawing the same
    // serials in the same order, none rebuilt, draws the same picture.
    uint64_t serial;
    // The shape and what it was built from.
    bool shaped = false;
    // The graphic's revision at the last shaping; a different one forces a new shape.
    uint64_t revision = 0;
    RectPlacement shapedAt;    // images read only its rectangle
    float pixelsPerLocal = 0;  // texts: glyph pixels per local unit
    uint64_t fontGeneration = 0;
    std::vector<ShapeVertex> shape;  // triangles
    // Images: the picture, looked up when its path changes.
    std::string picturePath;
    const Texture* picture = nullptr;
    // Tells a failed look-up from an image that names no picture, since the pointer is null for
    // both.
    bool pictureMissing = false;
    // Texts: the layout in glyph pixels, kept while only the position moves.
    TextLayout layout;
    // The vertices on the screen and what they were built from.
    bool placedOnce = false;
    Placed placed;
    std::vector<Vertex2D> vertices;
};

// Takes a canvas point to screen pixels; on false, `screen` is left as it was. Canvases outside
// the world are in pixels already and only drop z. For the others the -1..1 range is spread over
// the camera's rectangle: ndc.x 0.5 in one at x 100 and 800 wide gives 100 + 0.75 * 800 = 700.
bool InterfaceDrawer::Projection::Map(const Vec3& canvas, Vec2& screen) const {
    if (!world) {
        screen = Vec2(canvas);
        return true;
    }
    const Vec4 clip = canvasToClip * Vec4(canvas, 1);
    // A perspective point at or behind the camera's plane has no place on the screen: dividing by
    // its w would mirror it into view or overflow.
    if (clip.w <= 1e-6f) {
        return false;
    }
    const Vec2 ndc = Vec2(clip) / clip.w;
    screen = {pixels.x + (ndc.x * 0.5f + 0.5f) * pixels.width,
              pixels.y + (ndc.y * 0.5f + 0.5f) * pixels.height};
    return true;
}

// Measures the scale at a point by mapping it and a point one unit above it. It falls back to 1
// when either cannot be mapped, and the lower bound keeps the result above zero when both land on
// the same pixel.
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
    : _engine(engine), _canvases(engine.Extension<CanvasRegistry>()), _pictures(pictures), _font(font) {}

InterfaceDrawer::~InterfaceDrawer() = default;

// Sets the projection that the whole walk of this layer then reads. It is reset first, so a screen
// layer after a world one does not inherit a camera. False means the layer is to be skipped.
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
    // Applied from the right: canvas to world, world to camera, camera to clip space.
    _projection.canvasToClip =
        camera->ProjectionMatrix() * camera->WorldToCameraMatrix() * layer.CanvasToWorld();
    _projection.pixels = camera->PixelRect();
    return true;
}

// Walks all layers and tells whether the picture may differ from the previous walk's. Counting
// rebuilds is not enough, as hiding or reordering elements rebuilds nothing: serials 1, 2, 3
// turning into 1, 3 are noticed only by comparing the order.
bool InterfaceDrawer::Update(FrameStats& stats) {
    _rebuilt = 0;
    _drawn.clear();
    _walkedFrame = _engine.GetTime().frameCount;
    for (const Canvas* layer : _canvases.Layers()) {
        if (!PrepareProjection(*layer)) {
            continue;
        }
        // Opacity is carried down the walk, starting from the groups above the layer.
        const Node& root = layer->GetNode();
        // Starts at the root's parent because DrawNode applies the root's own group; starting at
        // the root would count that group twice.
        const float alpha = root.Parent() != nullptr ? CanvasGroup::Combined(*root.Parent()).alpha : 1.0f;
        DrawNode(root, nullptr, alpha, std::nullopt, stats);
    }
    // Serials are kept across frames instead of pointers, since a new state could take the address
    // of one that is gone.
    const bool sameOrder =
        _drawn.size() == _drawnBefore.size() &&
        std::equal(_drawn.begin(), _drawn.end(), _drawnBefore.begin(),
                   [](const State* state, uint64_t serial) { return state->serial == serial; });
    if (!sameOrder) {
        _drawnBefore.resize(_drawn.size());
        std::transform(_drawn.begin(), _drawn.end(), _drawnBefore.begin(),
                       [](const State* state) { return state->serial; });
    }
    return _rebuilt > 0 || !sameOrder;
}

void InterfaceDrawer::Emit(TriangleSink& sink) const {
    assert(_walkedFrame == _engine.GetTime().frameCount &&
           "Emit hands on this frame's walk: call Update first");
    // Text states hold no texture of their own: their coordinates point into the font's atlas,
    // which the sink supplies.
    const Texture* atlas = _font != nullptr ? sink.GlyphAtlas(*_font) : nullptr;
    for (const State* state : _drawn) {
        sink.Triangles(state->kind == State::Kind::Text ? atlas : state->picture, state->vertices);
    }
}

void InterfaceDrawer::Draw(TriangleSink& sink, FrameStats& stats) {
    Update(stats);
    Emit(sink);
}

// Draws a node before its children, so descendants and later siblings lie on top. Opacity
// multiplies on the way down, 0.8 above 0.5 giving 0.4, unless a group ignores its parents and
// starts afresh from its own. A node without a RectTransform hands down no placement, so a
// RectTransform below it uses Placement() instead of PlaceIn.
void InterfaceDrawer::DrawNode(const Node& node, const RectPlacement* parent, float alpha,
                               const std::optional<Rect>& clip, FrameStats& stats) {
    // Placements are worked out down the tree, each from its parent's.
    RectPlacement placement;
    const RectPlacement* own = nullptr;
    std::optional<Rect> childClip = clip;
    if (const RectTransform* rect = RectTransform::Of(node)) {
        placement = parent != nullptr ? rect->PlaceIn(*parent) : rect->Placement();
        own = &placement;
        if (const CanvasGroup* group = rect->NodeGroup(); group != nullptr && group->Enabled()) {
            alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
        }
        const Mask* mask = rect->NodeMask();
        if (const Graphic* graphic = rect->NodeGraphic();
            graphic != nullptr && graphic->IsActiveAndEnabled() &&
            (mask == nullptr || !mask->IsClipping() || mask->ShowMaskGraphic())) {
            // The element gets the clip from above, not its own mask's, which bounds only what
            // lies below it.
            DrawGraphic(*graphic, placement, alpha, clip, stats);
            ++stats.interfaceElements;
        }
        if (mask != nullptr) {
            childClip = mask->ClipWithin(placement, clip);
            if (childClip && (childClip->width <= 0 || childClip->height <= 0)) {
                return;  // nothing below can show
            }
        }
    }
    for (const auto& child : node.Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        // A canvas that sorts on its own is a layer of its own; a disabled
        // canvas shows nothing.
        if (const RectTransform* rect = RectTransform::Of(*child)) {
            if (const Canvas* canvas = rect->NodeCanvas();
                canvas != nullptr &&
                (!canvas->Enabled() || (canvas->IsActiveAndEnabled() && canvas->IsSortingCanvas()))) {
                continue;
            }
        }
        DrawNode(*child, own, alpha, childClip, stats);
    }
}

// Finds the state kept on the graphic, or makes one when there is none or another owner made it. A
// new state starts unshaped under a serial not used before, so its first drawing counts as a
// change.
InterfaceDrawer::State& InterfaceDrawer::StateOf(const Graphic& graphic) {
    GraphicDrawState* kept = graphic.DrawState();
    if (kept == nullptr || !kept->MadeBy(_token)) {
        State::Kind kind = State::Kind::Other;
        if (dynamic_cast<const Image*>(&graphic) != nullptr) {
            kind = State::Kind::Image;
        } else if (dynamic_cast<const Text*>(&graphic) != nullptr) {
            kind = State::Kind::Text;
        }
        graphic.SetDrawState(std::make_unique<State>(_token, kind, _nextSerial++));
        kept = graphic.DrawState();
    }
    // The cast holds because the token matches only states made by this drawer, and those are made
    // just above.
    return static_cast<State&>(*kept);
}

// Gives the upright box around the four projected corners, because clipping takes a plain Rect. On
// a canvas seen at a slant this box is larger than the projected clip itself.
Rect InterfaceDrawer::ClipOnScreen(const Rect& canvasClip) const {
    if (!_projection.world) {
        return canvasClip;
    }
    float xMin = std::numeric_limits<float>::max(), yMin = xMin;
    float xMax = -xMin, yMax = -xMin;
    const Vec2 corners[4] = {{canvasClip.xMin(), canvasClip.yMin()},
                             {canvasClip.xMin(), canvasClip.yMax()},
                             {canvasClip.xMax(), canvasClip.yMax()},
                             {canvasClip.xMax(), canvasClip.yMin()}};
    for (const Vec2 corner : corners) {
        Vec2 screen;
        if (!_projection.Map(Vec3(corner, 0), screen)) {
            return _projection.pixels;  // partly behind the camera: the view is the bound
        }
        xMin = std::min(xMin, screen.x);
        yMin = std::min(yMin, screen.y);
        xMax = std::max(xMax, screen.x);
        yMax = std::max(yMax, screen.y);
    }
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

void InterfaceDrawer::DrawGraphic(const Graphic& graphic, const RectPlacement& placement, float alpha,
                                  const std::optional<Rect>& clip, FrameStats& stats) {
    const Color color = graphic.DrawColor(alpha);
    // A fully transparent element is not listed in _drawn. When it fades out, its missing serial
    // is what makes Update report a change.
    if (color.a <= 0.0f) {
        return;
    }
    State& state = StateOf(graphic);
    const bool reshaped = Shape(state, graphic, placement);
    // Vertices of an earlier shape may stay in the state, but they are not listed. The next shape
    // with triangles comes with `reshaped` true and replaces them.
    if (state.shape.empty()) {
        _rebuilt += reshaped ? 1 : 0;
        return;
    }
    Placed placed;
    placed.placement = placement;
    placed.color = color;
    placed.projection = _projection;
    if (const Outline* outline = graphic.GetRectTransform().NodeOutline();
        outline != nullptr && outline->IsShown()) {
        placed.outlined = true;
        placed.outlineColor = outline->GetColor();
        placed.outlineDistance = outline->Distance();
    }
    if (clip) {
        placed.clipped = true;
        placed.clip = ClipOnScreen(*clip);
    }
    // Vertices follow from the shape and from Placed, so both are checked; an unchanged element is
    // listed again with the vertices it has.
    if (reshaped || !state.placedOnce || !(placed == state.placed)) {
        BuildVertices(state, placed);
        ++_rebuilt;
    }
    if (!state.vertices.empty()) {
        _drawn.push_back(&state);
        stats.interfaceTriangles += static_cast<int>(state.vertices.size() / 3);
    }
}

// Brings the local shape up to date and returns whether it was rebuilt. An image's shape depends
// on its rectangle alone, so moving it is left to BuildVertices. A text's depends on the full
// placement, because its glyphs are aligned to screen pixels.
bool InterfaceDrawer::Shape(State& state, const Graphic& graphic, const RectPlacement& placement) {
    const bool changed = !state.shaped || state.revision != graphic.Revision();
    switch (state.kind) {
        case State::Kind::Image: {
            if (!changed && state.shapedAt.rect == placement.rect) {
                return false;
            }
            ImageShape(state, static_cast<const Image&>(graphic), placement);
            break;
        }
        case State::Kind::Text: {
            // Glyphs are rasterised at the pixels one local unit covers on screen.
            const float pixelsPerLocal =
                std::fabs(placement.scale.y) * _projection.PixelsPerUnit(placement.origin);
            const uint64_t generation = _font != nullptr ? _font->Generation() : 0;
            const bool relayout = changed || state.shapedAt.rect != placement.rect ||
                                  state.pixelsPerLocal != pixelsPerLocal ||
                                  state.fontGeneration != generation;
            // A text that only moved comes past this test with `relayout` false: its line layout
            // is kept, but its glyph quads are made again for the new position.
            if (!relayout && state.shapedAt == placement) {
                return false;
            }
            // Must be set before TextShape, which reads the scale from the state.
            state.pixelsPerLocal = pixelsPerLocal;
            TextShape(state, static_cast<const Text&>(graphic), placement, relayout);
            // Read again after TextShape, which asks the font for glyphs, so a generation that
            // moved on meanwhile is the one recorded.
            state.fontGeneration = _font != nullptr ? _font->Generation() : 0;
            break;
        }
        case State::Kind::Other:
            if (state.shaped) {
                return false;
            }
            state.shape.clear();  // a graphic of no known kind draws nothing
            break;
    }
    state.shaped = true;
    state.revision = graphic.Revision();
    state.shapedAt = placement;
    return true;
}

// Builds the screen vertices in drawing order: the outline's shifted copies first, then the
// element itself over them. Clipping comes last, so it cuts all copies alike.
void InterfaceDrawer::BuildVertices(State& state, const Placed& placed) {
    state.placed = placed;
    state.placedOnce = true;
    state.vertices.clear();
    const RectPlacement& placement = placed.placement;
    if (placed.outlined) {
        Color outlineColor = placed.outlineColor;
        // The outline fades with its element: an outline alpha of 0.5 on an element at 0.5 is
        // drawn at 0.25.
        outlineColor.a *= placed.color.a;
        for (const Vec2 offset : Outline::OffsetsFor(placed.outlineDistance)) {
            Emit(state, placement, offset, outlineColor);
        }
    }
    Emit(state, placement, {0, 0}, placed.color);
    if (placed.clipped) {
        ClipTriangles(state.vertices, placed.clip, _clipScratch);
    }
}

// Appends one copy of the shape, shifted by `offset` in local units. If one vertex cannot be
// mapped, the list shrinks back to where this copy began, so no half-finished triangle remains and
// earlier copies stay.
void InterfaceDrawer::Emit(State& state, const RectPlacement& placement, Vec2 offset, Color color) const {
    const size_t first = state.vertices.size();
    for (const ShapeVertex& v : state.shape) {
        const Vec2 canvas = placement.ToCanvas(v.local + offset);
        Vec2 screen;
        if (!_projection.Map(Vec3(canvas, placement.origin.z), screen)) {
            state.vertices.resize(first);  // partly behind the camera: not drawn
            return;
        }
        state.vertices.push_back({screen, v.uv, color});
    }
}

void InterfaceDrawer::ImageShape(State& state, const Image& image, const RectPlacement& placement) {
    state.shape.clear();
    // The first shaping looks the picture up whatever the path; after that a mere change of size
    // does not ask the cache again.
    if (state.picturePath != image.Picture() || !state.shaped) {
        state.picturePath = image.Picture();
        state.picture = image.HasPicture() ? _pictures.Find(image.Picture()) : nullptr;
        state.pictureMissing = image.HasPicture() && state.picture == nullptr;
    }
    const Rect whole = placement.rect;
    // An empty rectangle has to stop here, as the texture coordinates below divide by its size.
    if (whole.width == 0 || whole.height == 0 || state.pictureMissing) {
        return;  // a missing picture draws nothing (logged by the cache)
    }
    // Local y grows upwards while v grows downwards from the top row, hence the flip. In a 200 by
    // 100 rectangle at the origin, the point (50, 25) gets the coordinates (0.25, 0.75).
    auto vertex = [&](Vec2 local) {
        const Vec2 fraction = (local - Vec2(whole.xMin(), whole.yMin())) / whole.Size();
        return ShapeVertex{local, {fraction.x, 1.0f - fraction.y}};
    };
    const bool radial = image.Type() == ImageType::Filled && image.GetFillMethod() == FillMethod::Radial360;
    if (!radial) {
        // Coordinates still come from the whole rectangle, so a partly filled image shows a cut
        // picture, not a squeezed one.
        const Rect r = image.VisibleRect(whole);
        if (r.width <= 0 || r.height <= 0) {
            return;
        }
        const ShapeVertex a = vertex({r.xMin(), r.yMin()}), b = vertex({r.xMin(), r.yMax()}),
                          c = vertex({r.xMax(), r.yMax()}), d = vertex({r.xMax(), r.yMin()});
        state.shape.insert(state.shape.end(), {a, b, c, a, c, d});
        return;
    }
    // A clockwise sweep from the origin's side, as a fan from the centre.
    const float amount = image.FillAmount();
    if (amount <= 0) {
        return;
    }
    const float pi = glm::pi<float>();
    // The remainder of a negative number is negative in C++, so 4 is added before the second one:
    // -1 gives -1, then 3, the left side.
    const int origin = ((image.FillOrigin() % 4) + 4) % 4;  // bottom, right, top, left
    // Each origin is a quarter turn further: 0 starts at -90 degrees, the bottom, and 1 at 0
    // degrees, the right.
    const float start = -pi * 0.5f + static_cast<float>(origin) * pi * 0.5f;
    const float sweep = amount * 2 * pi;
    // Six places are enough for the start, at most four corners and the end.
    std::array<float, 6> angles{start};  // the start, the corners passed, the end
    size_t count = 1;
    const Vec2 half = whole.Size() * 0.5f;
    // Taken from the real proportions; the corners lie at 45 degrees only in a square.
    const float cornerAngles[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x),
                                   std::atan2(-half.y, -half.x), std::atan2(-half.y, half.x)};
    for (float corner : cornerAngles) {
        // How far clockwise from the start the corner lies.
        float along = std::fmod(start - corner, 2 * pi);
        if (along < 0) {
            along += 2 * pi;
        }
        // A corner within the sweep must be a point of the fan, or a triangle would cut straight
        // across it. In a square filled by half from the bottom, the corners lie 45, 135, 225 and
        // 315 degrees along; the sweep of 180 passes the first two, bottom left and top left. The
        // small lower bound drops a corner at the start itself, which would add an empty triangle.
        if (along > 1e-5f && along < sweep) {
            angles[count++] = start - along;
        }
    }
    angles[count++] = start - sweep;
    // The corners were found in a fixed order, not in the order the sweep passes them, and the fan
    // joins neighbours.
    for (size_t i = 1; i < count; ++i) {  // largest first; a handful of angles
        for (size_t j = i; j > 0 && angles[j - 1] < angles[j]; --j) {
            std::swap(angles[j - 1], angles[j]);
        }
    }
    const ShapeVertex centre = vertex(whole.Center());
    // Each pair of neighbouring angles makes one triangle with the centre, so n angles give n - 1
    // triangles.
    for (size_t i = 0; i + 1 < count; ++i) {
        state.shape.insert(state.shape.end(),
                           {centre, vertex(OnEdge(whole, angles[i])), vertex(OnEdge(whole, angles[i + 1]))});
    }
}

// Makes a quad for each visible glyph. Layout works in glyph pixels and is redone only on
// `relayout`; the quads are then turned back into local units through pixelsPerLocal.
void InterfaceDrawer::TextShape(State& state, const Text& text, const RectPlacement& placement,
                                bool relayout) {
    state.shape.clear();
    const float pixelsPerLocal = state.pixelsPerLocal;
    // The negated comparison also catches a scale that is not a number. The scale divides below,
    // so it must not be near zero.
    if (_font == nullptr || text.GetText().empty() || !(pixelsPerLocal > 1e-4f)) {
        state.layout = {};
        return;
    }
    if (relayout) {
        _spans.clear();
        if (text.RichText()) {
            for (const TextRun& run : text.Runs()) {
                _spans.push_back({utf8::Decode(run.text), Font::ClampSize(run.fontSize * pixelsPerLocal)});
            }
        } else {
            _spans.push_back({utf8::Decode(text.GetText()),
                              Font::ClampSize(static_cast<float>(text.FontSize()) * pixelsPerLocal)});
        }
        const Rect& r = placement.rect;
        // The box has to be in the layout's unit: a local width of 100 at 1.5 pixels per unit
        // becomes 150.
        const Rect box{r.x * pixelsPerLocal, r.y * pixelsPerLocal, r.width * pixelsPerLocal,
                       r.height * pixelsPerLocal};
        state.layout = LayOutText(*_font, _spans, box, AlignmentFraction(text.GetAlignment()));
    }

    const float atlas = Font::AtlasSize;
    for (const PlacedGlyph& placed : state.layout.glyphs) {
        const Glyph& glyph = _font->GlyphFor(placed.codepoint, placed.pixelSize);
        // A glyph without pixels needs no quad; the positions of the others are already fixed by
        // the layout.
        if (glyph.width <= 0 || glyph.height <= 0) {
            continue;
        }
        Vec2 pen = placed.pen;
        if (!_projection.world) {
            // Whole screen pixels keep small text sharp.
            const Vec2 screen = placement.ToCanvas(pen / pixelsPerLocal);
            // The shift to the nearest pixel is divided by the scale to get local units, then
            // multiplied into glyph pixels. At a uniform scale of 2, a pen at screen x 10.3 moves
            // by -0.3 * 2 / 2 = -0.3 and lands on 10.
            pen += (glm::round(screen) - screen) * pixelsPerLocal / glm::abs(Vec2(placement.scale));
        }
        const float x0 = (pen.x + glyph.left) / pixelsPerLocal;
        const float x1 = (pen.x + glyph.left + static_cast<float>(glyph.width)) / pixelsPerLocal;
        // `top` counts upwards from the pen and the glyph hangs down from there: pen 20, top 9 and
        // height 12 give a quad from 17 to 29.
        const float y1 = (pen.y + glyph.top) / pixelsPerLocal;
        const float y0 = (pen.y + glyph.top - static_cast<float>(glyph.height)) / pixelsPerLocal;
        const float u0 = static_cast<float>(glyph.atlasX) / atlas;
        const float u1 = static_cast<float>(glyph.atlasX + glyph.width) / atlas;
        const float v0 = static_cast<float>(glyph.atlasY) / atlas;
        const float v1 = static_cast<float>(glyph.atlasY + glyph.height) / atlas;
        // The upper corners take v0, the glyph's first row in the atlas, because v grows
        // downwards.
        const ShapeVertex a{{x0, y0}, {u0, v1}}, b{{x0, y1}, {u0, v0}}, c{{x1, y1}, {u1, v0}},
            d{{x1, y0}, {u1, v1}};
        state.shape.insert(state.shape.end(), {a, b, c, a, c, d});
    }
}

}  // namespace engine
