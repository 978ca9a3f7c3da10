#pragma once
// InterfaceDrawer: the interface part of a frame, over the 3D scene. Layers
// are drawn in the order CanvasRegistry stacks them, bottom first; inside a
// layer in hierarchy order.
//
// Screen canvases (overlays, and camera canvases, whose space is the screen
// too) are drawn flat in pixels; world canvases are projected through their
// camera (or the main one), without depth against the scene.
//
// Images: their picture (white without one) in their colour; filled images
// horizontally, vertically or radially (a clockwise sweep from the fill
// origin: 0 bottom, 1 right, 2 top, 3 left). Texts: wrapped in their
// rectangle, "<size=N>" runs at their sizes. An Outline on the node draws
// four shifted copies first. Canvas groups fade everything below them.
//
// What is built for a graphic stays in its draw state: a shape (an image's
// quad or fill, a text's layout and glyph quads), built again when the
// graphic's revision, its rectangle (for texts its whole placement), its
// scale on screen or the font atlas change; and its vertices, built again
// from the shape when the placement, the colour with the groups' opacity, the
// outline or the layer's projection change. An idle frame only hands kept
// vertices on. A picture is looked up when the image's picture changes.
//
// A Mask clips what lies below it: the walk carries the masks' rectangle
// down, and each graphic's vertices are cut to it on the screen (a world
// canvas's mask cuts to its rectangle's box on the screen). The clip is one
// more input of the vertices.
//
// A frame is walked and built first (Update), which says whether its
// triangles differ from the last walk's, and handed to a sink after (Emit):
// so a caller may keep the last frame's picture while nothing changed.
// Without a GL context it still walks and builds into any TriangleSink, as
// long as no image names a picture (pictures are GPU textures).

#include <memory>
#include <optional>
#include <vector>

#include "math/Types.h"
#include "render/Renderer.h"
#include "render/TextLayout.h"
#include "render/TriangleSink.h"

namespace engine {

class Canvas;
class CanvasRegistry;
class Engine;
class Graphic;
class Image;
class Node;
class Text;
struct RectPlacement;

class InterfaceDrawer {
  public:
    InterfaceDrawer(Engine& engine, PictureCache& pictures, Font* font);
    ~InterfaceDrawer();
    InterfaceDrawer(const InterfaceDrawer&) = delete;
    InterfaceDrawer& operator=(const InterfaceDrawer&) = delete;

    // Walks the layers, building what changed. True when the triangles to
    // draw differ from the last walk's: a graphic was built again, or one
    // came, went or moved in the drawing order.
    bool Update(FrameStats& stats);
    // The triangles of the last Update, in drawing order; in the same frame
    // only (the graphics own them and may go at the frame's end).
    void Emit(TriangleSink& sink) const;
    // Both, for a caller that keeps nothing.
    void Draw(TriangleSink& sink, FrameStats& stats);
    // Graphics whose shape or vertices were built during the last Draw.
    int RebuiltLastFrame() const { return _rebuilt; }

  private:
    // Canvas space to the screen for the layer being drawn.
    struct Projection {
        bool world = false;
        Mat4 canvasToClip{1};
        Rect pixels;
        // False when the point is behind the camera.
        bool Map(const Vec3& canvas, Vec2& screen) const;
        // Screen pixels per canvas unit near a point (1 on screen canvases).
        float PixelsPerUnit(const Vec3& canvas) const;
        friend bool operator==(const Projection&, const Projection&) = default;
    };
    struct State;
    struct Placed;

    bool PrepareProjection(const Canvas& layer);
    // clip: the masks' rectangle above the node, in canvas space.
    void DrawNode(const Node& node, const RectPlacement* parent, float alpha, const std::optional<Rect>& clip,
                  FrameStats& stats);
    void DrawGraphic(const Graphic& graphic, const RectPlacement& placement, float alpha,
                     const std::optional<Rect>& clip, FrameStats& stats);
    // A canvas-space clip on the screen.
    Rect ClipOnScreen(const Rect& canvasClip) const;
    State& StateOf(const Graphic& graphic);
    // Builds the shape again when one of its inputs changed; true if it did.
    bool Shape(State& state, const Graphic& graphic, const RectPlacement& placement);
    void ImageShape(State& state, const Image& image, const RectPlacement& placement);
    void TextShape(State& state, const Text& text, const RectPlacement& placement, bool relayout);
    void BuildVertices(State& state, const Placed& placed);
    // The shape, shifted by a local offset, in a colour.
    void Emit(State& state, const RectPlacement& placement, Vec2 offset, Color color) const;

    Engine& _engine;
    CanvasRegistry& _canvases;
    PictureCache& _pictures;
    Font* _font;
    // Names this drawer in the states it makes.
    std::shared_ptr<const int> _token = std::make_shared<const int>(0);
    Projection _projection;
    std::vector<TextSpan> _spans;
    std::vector<Vertex2D> _clipScratch;
    int _rebuilt = 0;
    // What the walk found to draw, in order; the last walk's serials.
    std::vector<const State*> _drawn;
    std::vector<uint64_t> _drawnBefore;
    uint64_t _nextSerial = 1;
    int64_t _walkedFrame = -1;
};

}  // namespace engine
