/*
 * Gathers triangles on the CPU and draws them in one go, merging neighbours that share a texture
 * into one draw call. Fills, pictures and glyphs all become quads that pass through Triangles,
 * which appends to shared vertex and index lists. Begin sets the target size and empties the
 * lists; Flush uploads them, draws the batches in the order given and empties the lists again.
 * Textures and fonts are kept by address in between, so they must live until Flush has run.
 */
#include "render/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Gl.h"
#include "GlProgram.h"

namespace engine {

namespace {

// Positions are in pixels from the lower left corner. On a target 800 wide, x = 0 lands at -1, 400
// at 0 and 800 at 1.
const char* const VertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 targetSize;
out vec2 fragmentUv;
out vec4 fragmentColor;
void main() {
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
    fragmentUv = uv;
    fragmentColor = color;
}
)";

// Untextured triangles skip the texture fetch and its coordinates: on a
// software rasteriser these are much of a small quad's cost.
const char* const FlatVertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 2) in vec4 color;
uniform vec2 targetSize;
out vec4 fragmentColor;
void main() {
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
    fragmentColor = color;
}
)";

const char* const FlatFragmentSource = R"(
in vec4 fragmentColor;
out vec4 outColor;
void main() {
    outColor = fragmentColor;
}
)";

}  // namespace

struct Painter2D::Gpu {
    // Members are initialised in the order declared, so each program must stand before the uniform
    // locations asked of it.
    gl::Program program{"painter", VertexSource, gl::TintedPictureFragment};
    GLint targetSize = program.Uniform("targetSize");
    GLint picture = program.Uniform("picture");
    // Shares the vertex array with the program above: locations 0 and 2 mean the same in both, and
    // the uv at location 1 goes unread.
    gl::Program flat{"painter flat", FlatVertexSource, FlatFragmentSource};
    GLint flatTargetSize = flat.Uniform("targetSize");
    GLuint vertexArray = 0;
    GLuint buffer = 0;
    GLuint indexBuffer = 0;
    size_t capacity = 0;       // vertices the buffer holds
    size_t indexCapacity = 0;  // indices the index buffer holds

    Gpu() {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &buffer);
        glGenBuffers(1, &indexBuffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        // The vertex array remembers this binding and the attribute layout, so Flush gets both
        // back by binding the array. It does not remember the GL_ARRAY_BUFFER binding, which Flush
        // makes again for its upload.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
        gl::FloatAttribute(0, 2, stride, offsetof(Vertex2D, position));
        gl::FloatAttribute(1, 2, stride, offsetof(Vertex2D, uv));
        gl::FloatAttribute(2, 4, stride, offsetof(Vertex2D, color));
        glBindVertexArray(0);
    }
    ~Gpu() {
        glDeleteBuffers(1, &indexBuffer);
        glDeleteBuffers(1, &buffer);
        glDeleteVertexArrays(1, &vertexArray);
    }
};

// The white texture stands for "no texture": Triangles puts it in place of null, and Flush knows
// it by its address and picks the flat program.
Painter2D::Painter2D() : _gpu(std::make_unique<Gpu>()) {
    Bitmap white(1, 1);
    white.rgba = {255, 255, 255, 255};
    _white = std::make_unique<Texture>(white, false);
}

// Defined here because deleting the Gpu needs its full definition, which only this file has.
Painter2D::~Painter2D() = default;

void Painter2D::Begin(int width, int height) {
    _width = width;
    _height = height;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

namespace {
// Bitwise sameness is meant: a corner written again from the same values.
// Vertex2D is floats only, without padding.
bool SameVertex(const Vertex2D& a, const Vertex2D& b) {
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): bitwise identity, as said above
    return std::memcmp(&a, &b, sizeof(Vertex2D)) == 0;
}
}  // namespace

// Expects whole triangles, three corners each; a stray corner would shift every triangle that
// later joins the same batch. Corners are looked at in sixes from the start of the span: of nine,
// the first six may be stored as a quad and the last three are copied as they are.
void Painter2D::Triangles(const Texture* texture, std::span<const Vertex2D> vertices) {
    if (vertices.empty()) {
        return;
    }
    if (texture == nullptr) {
        texture = _white.get();
    }
    // Only the last batch can be extended, because batches must keep the drawing order: textures
    // A, B, A give three batches, not two.
    if (_batches.empty() || _batches.back().texture != texture) {
        _batches.push_back({texture, _indices.size(), 0});
    }
    // A quad given as two triangles sharing an edge (a b c, a c d) is kept as
    // its four corners: a third fewer vertices for the GPU to transform.
    size_t i = 0;
    for (; i + 6 <= vertices.size(); i += 6) {
        const Vertex2D* v = vertices.data() + i;
        const auto first = static_cast<uint32_t>(_vertices.size());
        // With first = 8, a quad stores corners 8 to 11 and the indices 8 9 10, 8 10 11.
        if (SameVertex(v[3], v[0]) && SameVertex(v[4], v[2])) {
            _vertices.insert(_vertices.end(), {v[0], v[1], v[2], v[5]});
            _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        } else {
            _vertices.insert(_vertices.end(), v, v + 6);
            for (uint32_t k = 0; k < 6; ++k) {
                _indices.push_back(first + k);
            }
        }
    }
    for (; i < vertices.size(); ++i) {
        _indices.push_back(static_cast<uint32_t>(_vertices.size()));
        _vertices.push_back(vertices[i]);
    }
    // Counted from the batch's start to the end of the list, so it also holds when the batch was
    // extended: first = 12 with 24 indices in all gives 12.
    _batches.back().count = _indices.size() - _batches.back().first;
}

// Corners run lower left, upper left, upper right, lower right, and are sent out in the a b c, a c
// d pattern that Triangles folds to four. The uv rectangle has its origin at the picture's bottom,
// so it is flipped: a rectangle from y = 0 to 0.25 gives bottom = 1 and top = 0.75.
void Painter2D::Quad(const Texture* texture, const std::array<Vec2, 4>& corners, const Rect& uv,
                     Color color) {
    // Stored textures have their top row at t = 0.
    const float top = 1.0f - uv.yMax();
    const float bottom = 1.0f - uv.yMin();
    const Vertex2D lowerLeft{corners[0], {uv.xMin(), bottom}, color};
    const Vertex2D upperLeft{corners[1], {uv.xMin(), top}, color};
    const Vertex2D upperRight{corners[2], {uv.xMax(), top}, color};
    const Vertex2D lowerRight{corners[3], {uv.xMax(), bottom}, color};
    const Vertex2D six[6] = {lowerLeft, upperLeft, upperRight, lowerLeft, upperRight, lowerRight};
    Triangles(texture, six);
}

void Painter2D::Fill(const Rect& rect, Color color) {
    Quad(nullptr,
         {Vec2{rect.xMin(), rect.yMin()}, Vec2{rect.xMin(), rect.yMax()}, Vec2{rect.xMax(), rect.yMax()},
          Vec2{rect.xMax(), rect.yMin()}},
         {0, 0, 1, 1}, color);
}

void Painter2D::Picture(const Texture& texture, const Rect& rect, Color color, const Rect& uv) {
    Quad(&texture,
         {Vec2{rect.xMin(), rect.yMin()}, Vec2{rect.xMin(), rect.yMax()}, Vec2{rect.xMax(), rect.yMax()},
          Vec2{rect.xMax(), rect.yMin()}},
         uv, color);
}

// Makes the font's atlas texture at its first glyph. The map holds it by pointer, so the address
// that batches keep stays the same when the map grows.
const Texture& Painter2D::AtlasOf(Font& font) {
    auto& atlas = _atlases[&font];
    if (!atlas) {
        atlas = std::make_unique<Texture>(Texture::Kind::Coverage, Font::AtlasSize, Font::AtlasSize);
    }
    return *atlas;
}

// The pen stands on the baseline. With the pen at (100, 50), left 1, top 9 and a glyph of 8 by 12,
// the quad covers x 101 to 109 and y 47 to 59. Atlas rows already start at the top, so v is not
// flipped as in Quad.
void Painter2D::GlyphAt(Font& font, const Glyph& glyph, Vec2 pen, Color color) {
    if (glyph.width <= 0 || glyph.height <= 0) {
        return;
    }
    const float size = Font::AtlasSize;
    const float u0 = static_cast<float>(glyph.atlasX) / size;
    const float u1 = static_cast<float>(glyph.atlasX + glyph.width) / size;
    const float v0 = static_cast<float>(glyph.atlasY) / size;  // the glyph's top row
    const float v1 = static_cast<float>(glyph.atlasY + glyph.height) / size;
    const float x0 = pen.x + glyph.left;
    const float x1 = x0 + static_cast<float>(glyph.width);
    const float y1 = pen.y + glyph.top;
    const float y0 = y1 - static_cast<float>(glyph.height);
    const Vertex2D lowerLeft{{x0, y0}, {u0, v1}, color};
    const Vertex2D upperLeft{{x0, y1}, {u0, v0}, color};
    const Vertex2D upperRight{{x1, y1}, {u1, v0}, color};
    const Vertex2D lowerRight{{x1, y0}, {u1, v1}, color};
    const Vertex2D six[6] = {lowerLeft, upperLeft, upperRight, lowerLeft, upperRight, lowerRight};
    Triangles(&AtlasOf(font), six);
}

float Painter2D::Text(Font& font, std::u32string_view text, Vec2 baseline, int size, Color color) {
    Vec2 pen = baseline;
    // Zero means there is no character before this one, so the first is not kerned.
    uint32_t previous = 0;
    for (char32_t c : text) {
        if (previous != 0) {
            pen.x += font.Kerning(previous, c, size);
        }
        const Glyph& glyph = font.GlyphFor(c, size);
        // Only the drawn position is rounded, not the pen, so errors do not add up: advances of
        // 7.4 from 0 put glyphs at 0, 7 and 15, where a rounded pen would give 0, 7 and 14.
        GlyphAt(font, glyph, {std::round(pen.x), std::round(pen.y)}, color);
        pen.x += glyph.advance;
        previous = c;
    }
    return pen.x - baseline.x;
}

void Painter2D::Flush() {
    _lastDrawCalls = 0;
    // The lists are dropped here too, so that they do not turn up in a later flush. The fonts'
    // dirty regions are not taken and wait for the next flush that draws.
    if (_vertices.empty() || _width <= 0 || _height <= 0 || !_gpu->program.Valid() || !_gpu->flat.Valid()) {
        _vertices.clear();
        _indices.clear();
        _batches.clear();
        return;
    }
    // Glyphs rasterised since the last flush go up before anything is drawn.
    for (auto& [font, atlas] : _atlases) {
        AtlasRegion dirty = font->TakeDirty();
        if (!dirty.Empty()) {
            // The pixels point into the whole atlas, so the row length is the atlas width and not
            // that of the dirty region.
            atlas->Update(
                dirty.x, dirty.y, dirty.width, dirty.height,
                font->AtlasPixels().data() + static_cast<size_t>(dirty.y) * Font::AtlasSize + dirty.x,
                Font::AtlasSize);
        }
    }

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up rightly in a target that starts clear:
    // 0.5 over 0 gives 0.5, and another 0.5 gives 0.75. With the colour factors the first would
    // give only 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const auto width = static_cast<float>(_width);
    const auto height = static_cast<float>(_height);
    _gpu->flat.Use();
    glUniform2f(_gpu->flatTargetSize, width, height);
    _gpu->program.Use();
    glUniform2f(_gpu->targetSize, width, height);
    glUniform1i(_gpu->picture, 0);
    // Must agree with the program put in use last, just above, or the first batch would be drawn
    // with the wrong one.
    bool flatInUse = false;
    glBindVertexArray(_gpu->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _gpu->buffer);
    const size_t bytes = _vertices.size() * sizeof(Vertex2D);
    // A fresh store each flush, so the driver never waits for the previous draw.
    _gpu->capacity = std::max(_gpu->capacity, _vertices.size());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_gpu->capacity * sizeof(Vertex2D)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _vertices.data());
    _gpu->indexCapacity = std::max(_gpu->indexCapacity, _indices.size());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_gpu->indexCapacity * sizeof(uint32_t)),
                 nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(_indices.size() * sizeof(uint32_t)),
                    _indices.data());
    for (const Batch& batch : _batches) {
        // The white texture tints nothing: its batches are drawn flat.
        const bool flat = batch.texture == _white.get();
        if (flat != flatInUse) {
            (flat ? _gpu->flat : _gpu->program).Use();
            flatInUse = flat;
        }
        if (!flat) {
            batch.texture->Bind(0);
        }
        // The offset is in bytes: a batch starting at index 12 begins at byte 48. Indices count
        // from the start of the whole vertex buffer, so batches need no base of their own.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
                       gl::BufferOffset(batch.first * sizeof(uint32_t)));
        ++_lastDrawCalls;
    }
    glBindVertexArray(0);
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

}  // namespace engine
