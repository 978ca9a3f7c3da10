/*
 * Keeps a grid of flags for the tiles touched since the last Reset and turns it into rectangles on
 * demand. Mark only sets flags and notes that the list is out of date; Rectangles rebuilds it when
 * needed, so repeated calls without new triangles cost nothing. Reset must come first, since it
 * sizes the grid.
 */
#include "TileCoverage.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TileCoverage::Reset(int width, int height) {
    _width = std::max(width, 0);
    _height = std::max(height, 0);
    // Rounds up so a partial tile at the edge counts: 100 pixels give 4 columns, the last only 4
    // pixels wide.
    _columns = (_width + TileSize - 1) / TileSize;
    _rows = (_height + TileSize - 1) / TileSize;
    _covered.assign(static_cast<size_t>(_columns) * static_cast<size_t>(_rows), false);
    _rectangles.clear();
    _joined = true;
}

void TileCoverage::Mark(std::span<const Vertex2D> triangles) {
    if (_columns == 0 || _rows == 0) {
        return;
    }
    // The tile a coordinate falls in, kept inside the target (NaN to the first).
    auto tile = [](float pixels, int count) {
        const float index = std::floor(pixels / static_cast<float>(TileSize));
        // The limit is applied while still a float, because converting a value too large for an
        // int is undefined.
        return index >= 0 ? static_cast<int>(std::min(index, static_cast<float>(count - 1))) : 0;
    };
    for (size_t i = 0; i + 3 <= triangles.size(); i += 3) {
        const Vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        const float left = std::min({a.x, b.x, c.x}), right = std::max({a.x, b.x, c.x});
        const float bottom = std::min({a.y, b.y, c.y}), top = std::max({a.y, b.y, c.y});
        // Written as a negated test because comparisons with NaN are false, which makes such a
        // bound skip the triangle.
        if (!(right >= 0 && top >= 0 && left < static_cast<float>(_width) &&
              bottom < static_cast<float>(_height))) {
            continue;  // off the target (or not a number)
        }
        const int column0 = tile(left, _columns), column1 = tile(right, _columns);
        const int row0 = tile(bottom, _rows), row1 = tile(top, _rows);
        for (int row = row0; row <= row1; ++row) {
            const auto first = _covered.begin() + static_cast<long>(row) * _columns;
            // Both end columns are included: x from 20 to 70 fills columns 0 to 2.
            std::fill(first + column0, first + column1 + 1, true);
        }
        _joined = false;
    }
}

// The returned reference is to the member list, so its contents change with the next Reset or
// rebuild.
const std::vector<Rect>& TileCoverage::Rectangles() {
    if (_joined) {
        return _rectangles;
    }
    _rectangles.clear();
    const auto size = static_cast<float>(TileSize);
    size_t previousRow = 0;  // where the rectangles reaching the row below start
    for (int row = 0; row < _rows; ++row) {
        // Rectangles from previousRow up to here may still grow; new ones are appended after.
        // Indices are kept rather than iterators, since appending can reallocate.
        const size_t thisRow = _rectangles.size();
        const float y0 = static_cast<float>(row) * size;
        const float y1 = std::min(y0 + size, static_cast<float>(_height));
        for (int column = 0; column < _columns;) {
            if (!_covered[static_cast<size_t>(row * _columns + column)]) {
                ++column;
                continue;
            }
            int end = column;
            while (end < _columns && _covered[static_cast<size_t>(row * _columns + end)]) {
                ++end;
            }
            const float x0 = static_cast<float>(column) * size;
            const float x1 = std::min(static_cast<float>(end) * size, static_cast<float>(_width));
            // Exact comparison works because edges are whole pixel counts. Columns 1 to 2 covered
            // in rows 0 and 1 become one rectangle from (32, 0) to (96, 64); a wider run in row 2
            // starts another.
            auto below = std::find_if(_rectangles.begin() + static_cast<long>(previousRow),
                                      _rectangles.begin() + static_cast<long>(thisRow), [&](const Rect& r) {
                                          return r.x == x0 && r.xMax() == x1 && r.yMax() == y0;
                                      });
            if (below != _rectangles.begin() + static_cast<long>(thisRow)) {
                below->height = y1 - below->y;
            } else {
                _rectangles.push_back(Rect::MinMax(x0, y0, x1, y1));
            }
            column = end;
        }
        // Rectangles not grown this row end below it: they go before the rest.
        previousRow = static_cast<size_t>(std::partition(_rectangles.begin() + static_cast<long>(previousRow),
                                                         _rectangles.end(),
                                                         [&](const Rect& r) { return r.yMax() < y1; }) -
                                          _rectangles.begin());
    }
    _joined = true;
    return _rectangles;
}

}  // namespace engine
