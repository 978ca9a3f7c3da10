#pragma once
// TriangleSink: where flat triangles in screen pixels go, in drawing order.
// Painter2D draws them; a test or a benchmark without a GL context may keep
// or count them instead.

#include <span>

#include "math/Types.h"

namespace engine {

class Font;
class Texture;

struct Vertex2D {
    Vec2 position;
    Vec2 uv;  // texture coordinates as stored: v = 0 is the texture's first (top) row
    Color color;
};

class TriangleSink {
  public:
    virtual ~TriangleSink() = default;
    // A texture of null draws flat colour.
    virtual void Triangles(const Texture* texture, std::span<const Vertex2D> vertices) = 0;
    // The texture glyph quads of a font sample (null where none is made).
    virtual const Texture* GlyphAtlas(Font& font) = 0;
};

}  // namespace engine
