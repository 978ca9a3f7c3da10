#include "render/Renderer.h"

#include "Gl.h"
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
      _interface(std::make_unique<InterfaceDrawer>(engine, _pictures, _font.get())) {}

Renderer::~Renderer() = default;

void Renderer::Draw(int width, int height) {
    _stats = {};
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Color& background = _options.background;
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    _scene->Draw(width, height, _stats);

    _painter.Begin(width, height);
    _interface->Draw(_painter, _stats);
    _overlay.Dispatch(_painter);
    _painter.Flush();
    _stats.drawCalls += _painter.DrawCallsOfLastFlush();
}

Bitmap Renderer::ReadPixels(int width, int height) const {
    Bitmap image(width, height);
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
