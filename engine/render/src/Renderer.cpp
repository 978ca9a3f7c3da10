/*
 * Draws a frame from back to front: the scene, the interface, then the overlay. One painter serves
 * the last two, each with its own Begin and Flush. The interface can be kept in a layer that is
 * redrawn when it changes and composited as one picture; otherwise its quads are drawn straight.
 */
#include "render/Renderer.h"

#include "Gl.h"
#include "InterfaceLayer.h"
#include "SceneDrawer.h"
#include "core/Engine.h"
#include "render/InterfaceDrawer.h"

namespace engine {

Renderer::Renderer(Engine& engine, RendererOptions options)
    : _engine(engine),
      _options(std::move(options)),
      _contextVersion(gl::ContextVersion()),
      _font(Font::Load(_options.fontFile)),
      _pictures(engine.GetResources()),
      _scene(std::make_unique<SceneDrawer>(engine, _pictures)),
      _interface(std::make_unique<InterfaceDrawer>(engine, _pictures, _font.get())) {
    if (_options.keepInterface) {
        _layer = std::make_unique<InterfaceLayer>();
    }
}

Renderer::~Renderer() = default;

void Renderer::Draw(int width, int height) {
    _stats = {};
    glViewport(0, 0, width, height);
    // glClear obeys the scissor box and the depth mask, so both are reset before it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Color& background = _options.background;
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    _scene->Draw(width, height, _stats);
    DrawInterface(width, height);

    _painter.Begin(width, height);
    _overlay.Dispatch(_painter);
    _painter.Flush();
    _stats.drawCalls += _painter.DrawCallsOfLastFlush();
}

void Renderer::DrawInterface(int width, int height) {
    const bool changed = _interface->Update(_stats);
    // True from the second changed frame in a row. One change is worth a redraw of the layer;
    // during a run of them the layer would cost a redraw and a composite each frame, so the quads
    // go straight to the screen.
    const bool changing = changed && _interfaceChanged;
    _interfaceChanged = changed;
    const bool worthKeeping = _stats.interfaceTriangles >= _options.keepInterfaceFromTriangles;
    auto drawQuads = [&](TriangleSink& sink) {
        _painter.Begin(width, height);
        _interface->Emit(sink);
        _painter.Flush();
        _stats.drawCalls += _painter.DrawCallsOfLastFlush();
        _stats.interfaceRedrawn = true;
    };
    if (_layer && _layer->Valid() && worthKeeping && !changing) {
        if (changed || !_layer->Holds(width, height)) {
            InterfaceLayer::Redraw redraw(*_layer, _painter, width, height);
            if (redraw.Started()) {
                drawQuads(redraw);
            }
        }
        // Asked again because the redraw may have left the layer unusable; the quads are then
        // drawn straight below.
        if (_layer->Valid()) {
            _stats.drawCalls += _layer->Composite();
            return;
        }
    }
    if (_layer) {
        _layer->Forget();
        if (!_layer->Valid()) {
            _layer.reset();  // drawn straight from now on
        }
    }
    drawQuads(_painter);
}

Bitmap Renderer::ReadPixels(int width, int height) const {
    Bitmap image(width, height);
    // Rows must come without padding, as the bitmap stores them: at an alignment of 8, a row of 3
    // pixels would take 16 bytes, not 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    image.FlipRows();  // GL rows run from the bottom
    // The screen is opaque whatever alpha the framebuffer keeps.
    for (size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
    return image;
}

}  // namespace engine
