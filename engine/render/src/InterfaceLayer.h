#pragma once
// InterfaceLayer: the interface kept as a picture between frames, so a frame
// in which nothing of it changed puts that picture over the scene instead of
// drawing every quad again.
//
// The picture is a texture of the target's size, drawn with the interface's
// usual blending over transparent black: it then holds each pixel's colour
// times its coverage, and the coverage (premultiplied alpha). Put over the
// scene with "one, one minus the picture's alpha", that is the picture drawn
// straight onto the scene, up to a step of rounding where translucent things
// overlap. Only the tiles the interface touched are put over the scene.
//
// Needs a current GL context. Without a usable framebuffer it says so once
// (Valid() false) and the caller draws straight.

#include <memory>
#include <span>

#include "TileCoverage.h"
#include "render/Texture.h"
#include "render/TriangleSink.h"

namespace engine {

class InterfaceLayer {
  public:
    // While a Redraw lives, the layer's texture is the drawing target (made
    // anew for a new size, cleared at the start) and the kept picture is
    // forgotten; triangles handed to it go on to the painter, and the tiles
    // they touch are noted. Flush the painter before it ends: the previous
    // target is bound again then, and the picture kept.
    class Redraw final : public TriangleSink {
      public:
        Redraw(InterfaceLayer& layer, TriangleSink& painter, int width, int height);
        ~Redraw() override;
        Redraw(const Redraw&) = delete;
        Redraw& operator=(const Redraw&) = delete;
        // False when the GPU cannot draw into the texture; nothing was changed.
        bool Started() const { return _started; }

        void Triangles(const Texture* texture, std::span<const Vertex2D> vertices) override;
        const Texture* GlyphAtlas(Font& font) override { return _painter.GlyphAtlas(font); }

      private:
        InterfaceLayer& _layer;
        TriangleSink& _painter;
        bool _started = false;
        int _previousDraw = 0;  // the framebuffers bound before
        int _previousRead = 0;
    };

    InterfaceLayer();
    ~InterfaceLayer();
    InterfaceLayer(const InterfaceLayer&) = delete;
    InterfaceLayer& operator=(const InterfaceLayer&) = delete;

    // False once the GPU could not draw into the texture (or the programs
    // did not build): the caller then draws straight.
    bool Valid() const { return _valid; }
    // Whether a picture for a target of this size is kept.
    bool Holds(int width, int height) const { return _holds && width == _width && height == _height; }

    // Blends the kept picture over the current target; the draw calls made.
    int Composite();
    // The kept picture is out of date (the interface was drawn straight).
    void Forget() { _holds = false; }

  private:
    struct Gpu;

    bool Bind(int width, int height);
    void Kept();

    std::unique_ptr<Gpu> _gpu;
    std::unique_ptr<Texture> _picture;
    TileCoverage _coverage;
    int _width = 0;
    int _height = 0;
    bool _valid = true;
    bool _holds = false;
    int _rectangles = 0;  // covered rectangles in the vertex buffer
};

}  // namespace engine
