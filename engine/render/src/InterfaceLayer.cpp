/*
 * Draws the interface into a texture and blends the covered parts of it over the scene for as long
 * as it holds. A Redraw notes the bound framebuffers and calls Bind, which readies and clears the
 * texture; triangles then pass through to the painter while their tiles are marked. When the
 * Redraw ends, the old framebuffers come back and Kept uploads the covered rectangles, which
 * Composite draws.
 */
#include "InterfaceLayer.h"

#include <vector>

#include "Gl.h"
#include "GlProgram.h"
#include "core/Log.h"

namespace engine {

namespace {

const char* const VertexSource = R"(
layout(location = 0) in vec2 position;
uniform vec2 targetSize;
out vec2 fragmentUv;
void main() {
    fragmentUv = position / targetSize;
    gl_Position = vec4(fragmentUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Texel for pixel: the picture is the target's size, sampled at the nearest
// (a plain sample from interpolated coordinates is the form software
// rasterisers draw fastest; fetching by the fragment's position was slower).
const char* const FragmentSource = R"(
in vec2 fragmentUv;
uniform sampler2D picture;
out vec4 outColor;
void main() {
    outColor = texture(picture, fragmentUv);
}
)";

}  // namespace

struct InterfaceLayer::Gpu {
    // Members are initialised in the order they are declared, so the program must stand before the
    // two locations read from it.
    gl::Program program{"interface layer", VertexSource, FragmentSource};
    GLint targetSize = program.Uniform("targetSize");
    GLint picture = program.Uniform("picture");
    GLuint framebuffer = 0;
    GLuint vertexArray = 0;
    GLuint buffer = 0;
    std::vector<Vec2> corners;  // two triangles a covered rectangle

    Gpu() {
        glGenFramebuffers(1, &framebuffer);
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &buffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        // The vertex array remembers this buffer and layout, so Kept can refill the buffer without
        // setting the attribute again.
        gl::FloatAttribute(0, 2, sizeof(Vec2), 0);
        glBindVertexArray(0);
    }
    ~Gpu() {
        glDeleteBuffers(1, &buffer);
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteFramebuffers(1, &framebuffer);
    }
};

InterfaceLayer::InterfaceLayer() : _gpu(std::make_unique<Gpu>()) {
    _valid = _gpu->program.Valid();
}

InterfaceLayer::~InterfaceLayer() = default;

bool InterfaceLayer::Bind(int width, int height) {
    if (!_valid || width <= 0 || height <= 0) {
        return false;
    }
    // Cleared before anything can fail, so Composite never shows a picture that was only begun.
    _holds = false;
    glBindFramebuffer(GL_FRAMEBUFFER, _gpu->framebuffer);
    // The attachment stays with the framebuffer object, so at an unchanged size the texture is
    // reused and needs no new check.
    if (!_picture || _width != width || _height != height) {
        _picture = std::make_unique<Texture>(Texture::Kind::Rgba, width, height, false);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture->Id(), 0);
        _width = width;
        _height = height;
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Warning(
                "The interface cannot be kept as a picture here (no usable framebuffer): it is "
                "drawn straight every frame");
            _valid = false;
            _picture.reset();
            return false;
        }
    }
    glViewport(0, 0, width, height);
    // glClear obeys the scissor test; left on, it would keep old pixels outside its box.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    _coverage.Reset(width, height);
    return true;
}

void InterfaceLayer::Kept() {
    std::vector<Vec2>& corners = _gpu->corners;
    corners.clear();
    for (const Rect& r : _coverage.Rectangles()) {
        const Vec2 a{r.xMin(), r.yMin()}, b{r.xMin(), r.yMax()}, c{r.xMax(), r.yMax()}, d{r.xMax(), r.yMin()};
        corners.insert(corners.end(), {a, b, c, a, c, d});
    }
    // Composite draws six vertices for each of these, matching the two triangles added above.
    _rectangles = static_cast<int>(_coverage.Rectangles().size());
    glBindBuffer(GL_ARRAY_BUFFER, _gpu->buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vec2)), corners.data(),
                 GL_STATIC_DRAW);
    _holds = true;
}

int InterfaceLayer::Composite() {
    if (!_holds || _rectangles == 0) {
        return 0;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // A half-covered red pixel is kept as (0.5, 0, 0, 0.5): it adds 0.5 red and lets half of the
    // scene through.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _gpu->program.Use();
    glUniform2f(_gpu->targetSize, static_cast<float>(_width), static_cast<float>(_height));
    glUniform1i(_gpu->picture, 0);
    _picture->Bind(0);
    glBindVertexArray(_gpu->vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, _rectangles * 6);
    glBindVertexArray(0);
    return 1;
}

InterfaceLayer::Redraw::Redraw(InterfaceLayer& layer, TriangleSink& painter, int width, int height)
    : _layer(layer), _painter(painter) {
    // Read before Bind, which puts the layer's own framebuffer in their place.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_previousDraw);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &_previousRead);
    _started = _layer.Bind(width, height);
    // Bind may have bound its framebuffer before it failed, so the earlier ones are restored here;
    // the destructor then does nothing.
    if (!_started) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(_previousDraw));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(_previousRead));
    }
}

InterfaceLayer::Redraw::~Redraw() {
    if (!_started) {
        return;
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(_previousDraw));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(_previousRead));
    _layer.Kept();
}

void InterfaceLayer::Redraw::Triangles(const Texture* texture, std::span<const Vertex2D> vertices) {
    _layer._coverage.Mark(vertices);
    _painter.Triangles(texture, vertices);
}

}  // namespace engine
