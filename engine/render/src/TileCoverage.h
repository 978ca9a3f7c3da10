#pragma once
// TileCoverage: which square tiles of a target some triangles touch, as few
// rectangles: covered tiles joined along each row, and a run joined with the
// one above it when both span the same columns. A triangle marks the tiles
// under its bounding box, so the rectangles hold every pixel it draws.

#include <span>
#include <vector>

#include "math/Types.h"
#include "render/TriangleSink.h"

namespace engine {

class TileCoverage {
  public:
    static constexpr int TileSize = 32;

    // Nothing covered, on a target of this size in pixels.
    void Reset(int width, int height);
    // Marks the tiles under each triangle (three vertices at a time).
    void Mark(std::span<const Vertex2D> triangles);
    // The covered part, in pixels from the lower left, clamped to the target.
    const std::vector<Rect>& Rectangles();

  private:
    int _width = 0;
    int _height = 0;
    int _columns = 0;
    int _rows = 0;
    std::vector<bool> _covered;  // row by row from the bottom
    std::vector<Rect> _rectangles;
    bool _joined = false;
};

}  // namespace engine
