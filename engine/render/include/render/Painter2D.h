#pragma once
// Painter2D: batched flat drawing in screen pixels (origin at the lower left,
// y up) with alpha blending, for the interface and overlays. Triangles are
// kept in submission order and drawn at Flush() in as few calls as the
// texture changes allow; a quad given as two triangles on a shared edge goes
// to the GPU as four indexed corners. Needs a current GL context.

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "math/Types.h"
#include "render/Font.h"
#include "render/Texture.h"
#include "render/TriangleSink.h"

namespace engine {

class Painter2D final : public TriangleSink {
  public:
    Painter2D();
    ~Painter2D() override;
    Painter2D(const Painter2D&) = delete;
    Painter2D& operator=(const Painter2D&) = delete;

    // Starts a batch for a target of this size in pixels.
    void Begin(int width, int height);
    // Draws what was submitted since Begin and empties the batch.
    void Flush();

    // Consecutive triangles of one texture share a draw call.
    void Triangles(const Texture* texture, std::span<const Vertex2D> vertices) override;
    // corners: lower left, upper left, upper right, lower right. uv is the
    // part of the picture shown, (0,0)-(1,1) the whole of it, v up as on screen.
    void Quad(const Texture* texture, const std::array<Vec2, 4>& corners, const Rect& uv, Color color);
    void Fill(const Rect& rect, Color color);
    // A picture in a screen rectangle (uv as in Quad).
    void Picture(const Texture& texture, const Rect& rect, Color color, const Rect& uv = {0, 0, 1, 1});

    // A single line of text with its pen starting at the baseline point;
    // returns the pen's advance. size in pixels per em.
    float Text(Font& font, std::u32string_view text, Vec2 baseline, int size, Color color);
    // One glyph at the pen position.
    void GlyphAt(Font& font, const Glyph& glyph, Vec2 pen, Color color);

    // The GPU copy of a font's atlas (made on first use, updated at Flush).
    const Texture& AtlasOf(Font& font);
    const Texture* GlyphAtlas(Font& font) override { return &AtlasOf(font); }

    int DrawCallsOfLastFlush() const { return _lastDrawCalls; }
    int Width() const { return _width; }
    int Height() const { return _height; }

  private:
    struct Batch {
        const Texture* texture;
        size_t first;  // indices
        size_t count;
    };
    struct Gpu;

    std::unique_ptr<Gpu> _gpu;
    std::unique_ptr<Texture> _white;
    std::unordered_map<Font*, std::unique_ptr<Texture>> _atlases;
    std::vector<Vertex2D> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    int _width = 0;
    int _height = 0;
    int _lastDrawCalls = 0;
};

}  // namespace engine
