#pragma once
// Renderer: draws one engine's frame with OpenGL 3.3 or OpenGL ES 3.0 (the
// one the current context speaks) into the current framebuffer: the 3D scene
// from every enabled camera in order, then the interface canvases in sort
// order, then overlays. Needs a current GL context for its whole life; one
// per window.
//
// The interface is kept as a picture between frames (RendererOptions::
// keepInterface): a frame in which none of it changed puts the last picture
// over the scene rather than drawing its quads again. While it changes frame
// after frame (an animation) it is drawn straight, since a picture drawn to
// be read back at once costs more than it saves; the first still frame keeps
// it again. So is an interface of few triangles.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/Event.h"
#include "math/Types.h"
#include "render/Bitmap.h"
#include "render/Font.h"
#include "render/Painter2D.h"
#include "render/PictureCache.h"

namespace engine {

class Engine;
class InterfaceDrawer;
class InterfaceLayer;
class SceneDrawer;

struct RendererOptions {
    std::filesystem::path fontFile = DefaultFontFile;
    // Where no camera clears the screen.
    Color background = Color::Black();
    // Keep the interface as a picture between frames (off: drawn straight
    // every frame, as a reference for the kept picture)...
    bool keepInterface = true;
    // ...once it has this many triangles: below, drawing them costs less
    // than putting the picture back (measured under a software rasteriser:
    // the show scene's 144 draw faster straight; the 2,000 of 1,000 images
    // make the frame 1.8 times as long as their kept picture does).
    int keepInterfaceFromTriangles = 256;
};

struct FrameStats {
    int drawCalls = 0;
    int interfaceElements = 0;  // images and texts drawn
    int interfaceTriangles = 0;
    bool interfaceRedrawn = false;  // its quads were drawn (not the kept picture put back)
};

class Renderer {
  public:
    explicit Renderer(Engine& engine, RendererOptions options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The whole frame for a target of this size in pixels.
    void Draw(int width, int height);
    // The current read buffer, rows from the top.
    Bitmap ReadPixels(int width, int height) const;

    // Drawn over everything, in connection order.
    Connection OnOverlay(std::function<void(Painter2D&)> draw) { return _overlay.Connect(std::move(draw)); }

    // Null when the font file could not be read (texts then draw nothing).
    Font* DefaultFont() { return _font.get(); }
    PictureCache& Pictures() { return _pictures; }
    Painter2D& Painter() { return _painter; }
    const FrameStats& LastFrame() const { return _stats; }
    // What the context says it is ("4.5 (Core Profile) Mesa ...", "OpenGL ES 3.0 Mesa ...").
    const std::string& ContextVersion() const { return _contextVersion; }
    void SetBackground(Color color) { _options.background = color; }

  private:
    void DrawInterface(int width, int height);

    Engine& _engine;
    RendererOptions _options;
    std::string _contextVersion;
    std::unique_ptr<Font> _font;
    PictureCache _pictures;
    Painter2D _painter;
    std::unique_ptr<SceneDrawer> _scene;
    std::unique_ptr<InterfaceDrawer> _interface;
    std::unique_ptr<InterfaceLayer> _layer;  // null when the interface is drawn straight
    bool _interfaceChanged = false;          // in the last frame drawn
    Event<Painter2D&> _overlay;
    FrameStats _stats;
};

}  // namespace engine
