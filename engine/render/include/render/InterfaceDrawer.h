#pragma once
// InterfaceDrawer: the interface part of a frame, over the 3D scene. Layers
// (root canvases and canvases that override sorting) are drawn camera and
// world canvases first, then overlays; within those by sort order, then by
// the order they were enabled; inside a layer in hierarchy order.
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

#include <vector>

#include "math/Types.h"
#include "render/Renderer.h"
#include "render/TextLayout.h"

namespace engine {

class Canvas;
class Engine;
class Graphic;
class Image;
class Node;
class Text;
struct RectPlacement;

class InterfaceDrawer {
  public:
    InterfaceDrawer(Engine& engine, PictureCache& pictures, Font* font);

    void Draw(Painter2D& painter, FrameStats& stats);

  private:
    // A point of an element's shape, in its own rectangle's space.
    struct ShapeVertex {
        Vec2 local;
        Vec2 uv;  // texture coordinates as stored (v = 0 the top row)
    };
    // Canvas space to the screen for the layer being drawn.
    struct Projection {
        bool world = false;
        Mat4 canvasToClip{1};
        Rect pixels;
        // False when the point is behind the camera.
        bool Map(const Vec3& canvas, Vec2& screen) const;
        // Screen pixels per canvas unit near a point (1 on screen canvases).
        float PixelsPerUnit(const Vec3& canvas) const;
    };

    void CollectLayers();
    bool PrepareProjection(const Canvas& layer);
    void DrawChildren(const Node& node, const RectPlacement* placement, Painter2D& painter,
                      FrameStats& stats);
    void DrawNode(const Node& node, const RectPlacement* parent, Painter2D& painter, FrameStats& stats);
    void DrawGraphic(const Graphic& graphic, const RectPlacement& placement, Painter2D& painter);
    const Texture* ImageShape(const Image& image, const RectPlacement& placement);
    const Texture* TextShape(const Text& text, const RectPlacement& placement, Painter2D& painter);
    // The shape, shifted by a local offset, in a colour.
    void Emit(Painter2D& painter, const Texture* texture, const RectPlacement& placement, Vec2 offset,
              Color color);

    Engine& _engine;
    PictureCache& _pictures;
    Font* _font;
    Projection _projection;
    std::vector<const Canvas*> _layers;
    std::vector<ShapeVertex> _shape;  // triangles
    std::vector<Vertex2D> _out;
    std::vector<TextSpan> _spans;
};

}  // namespace engine
