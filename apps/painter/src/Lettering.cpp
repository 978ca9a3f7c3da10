/*
 * Turns a line of text into a Shape, a distance function with bounds, so that letters can be
 * filled, grown and shadowed like other shapes. Lettering lays the glyphs out along a pen, copies
 * their pixels from the font's atlas and pastes them into one padded Field. FindDistances then
 * turns that coverage into distances, negative inside the letters and positive outside. It must
 * run after the last glyph is pasted, since it looks at neighbouring pixels. The returned function
 * keeps the Field alive and only reads it.
 */
#include "painter/Lettering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/Utf8.h"

namespace painter {

namespace {

// Both grids are stored row by row with width times height samples. Coverage runs from 0 for empty
// to 1 for full.
struct Field {
    int width = 0;
    int height = 0;
    Vec2 origin{0, 0};  // canvas position of sample (0, 0)'s pixel corner
    std::vector<float> coverage;
    std::vector<float> distance;

    // Outside the grid counts as empty, so the neighbour tests in FindDistances need no border
    // checks.
    float CoverageAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return 0.0f;
        }
        return coverage[static_cast<size_t>(y) * width + x];
    }
    // The caller passes the value for points outside the grid. It should equal the one
    // FindDistances leaves on untouched empty samples, or the distance would jump at the grid's
    // border.
    float DistanceAt(int x, int y, float far) const {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return far;
        }
        return distance[static_cast<size_t>(y) * width + x];
    }
};

// Every pixel's distance to the edge, from the pixels along it: a partly
// covered pixel's own edge lies (coverage - 0.5) beyond its centre.
void FindDistances(Field& field, float reach) {
    // Half the size of the window updated around each edge pixel: a reach of 24 gives 25. The work
    // grows with its square, here up to 51 by 51 samples per edge pixel.
    const int span = static_cast<int>(std::ceil(reach)) + 1;
    // Samples start at the far value, positive when empty and negative when full, so the steps
    // below can only pull them towards zero. Those with no edge inside the window keep it.
    field.distance.assign(field.coverage.size(), reach + 1);
    for (size_t i = 0; i < field.coverage.size(); ++i) {
        if (field.coverage[i] >= 1.0f) {
            field.distance[i] = -(reach + 1);
        }
    }
    for (int qy = 0; qy < field.height; ++qy) {
        for (int qx = 0; qx < field.width; ++qx) {
            const float c = field.CoverageAt(qx, qy);
            // Despite the name, this asks for a neighbour with less coverage, not an empty one. A
            // pixel of 0.5 between 0 and 1 is therefore both kinds of edge and serves both sides.
            const bool touchesEmpty = field.CoverageAt(qx - 1, qy) < c || field.CoverageAt(qx + 1, qy) < c ||
                                      field.CoverageAt(qx, qy - 1) < c || field.CoverageAt(qx, qy + 1) < c;
            const bool touchesFull = field.CoverageAt(qx - 1, qy) > c || field.CoverageAt(qx + 1, qy) > c ||
                                     field.CoverageAt(qx, qy - 1) > c || field.CoverageAt(qx, qy + 1) > c;
            const bool outsideEdge = c > 0 && touchesEmpty;
            const bool insideEdge = c < 1 && touchesFull;
            if (!outsideEdge && !insideEdge) {
                continue;
            }
            for (int y = std::max(0, qy - span); y < std::min(field.height, qy + span + 1); ++y) {
                for (int x = std::max(0, qx - span); x < std::min(field.width, qx + span + 1); ++x) {
                    const float here = field.CoverageAt(x, y);
                    float& d = field.distance[static_cast<size_t>(y) * field.width + x];
                    const float apart = std::hypot(static_cast<float>(x - qx), static_cast<float>(y - qy));
                    if (here > 0 && here < 1) {
                        // A partly covered pixel relies on its own coverage, whichever edge is
                        // being visited: 0.25 gives +0.25 and 0.75 gives -0.25.
                        d = 0.5f - here;
                    } else if (here <= 0 && outsideEdge) {
                        // The nearest edge wins. Three pixels from an edge pixel with coverage
                        // 0.25 the distance is 3 + 0.5 - 0.25 = 3.25.
                        d = std::min(d, apart + 0.5f - c);
                    } else if (here >= 1 && insideEdge) {
                        // Inside, distances are negative, so the nearest edge is the largest
                        // value. Three pixels inwards from the same edge pixel gives -(3 - 0.5 +
                        // 0.25) = -2.75.
                        d = std::max(d, -(apart - 0.5f + c));
                    }
                }
            }
        }
    }
}

}  // namespace

// The centre is that of the inked pixels' box, not of the baseline or the advances. Distances are
// useful only up to reach, so callers must grow the shape by less than that.
Shape Lettering(engine::Font& font, std::string_view text, int size, Vec2 centre, float reach) {
    const std::u32string codepoints = engine::utf8::Decode(text);
    struct Placed {
        std::vector<float> pixels;
        int x, y, width, height;
    };
    std::vector<Placed> glyphs;
    // Inverted extremes: the first glyph with pixels replaces all four, and left > right remains
    // true if there is none.
    int left = std::numeric_limits<int>::max(), top = left, right = std::numeric_limits<int>::min(),
        bottom = right;
    float pen = 0;
    for (size_t i = 0; i < codepoints.size(); ++i) {
        if (i > 0) {
            pen += font.Kerning(codepoints[i - 1], codepoints[i], size);
        }
        const engine::Glyph glyph = font.GlyphFor(codepoints[i], size);
        // The baseline is y = 0 with y pointing down, hence the negated top. The pen itself stays
        // fractional, so rounding errors do not add up along the word.
        Placed placed{{},
                      static_cast<int>(std::lround(pen + glyph.left)),
                      static_cast<int>(-glyph.top),
                      glyph.width,
                      glyph.height};
        // Copied at once: a later glyph may clear the atlas.
        const auto& atlas = font.AtlasPixels();
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                placed.pixels.push_back(
                    atlas[static_cast<size_t>(glyph.atlasY + y) * engine::Font::AtlasSize + glyph.atlasX +
                          x] /
                    255.0f);
            }
        }
        // A space has no pixels and must not widen the box, but it still moves the pen.
        if (glyph.width > 0) {
            left = std::min(left, placed.x);
            top = std::min(top, placed.y);
            right = std::max(right, placed.x + placed.width);
            bottom = std::max(bottom, placed.y + placed.height);
        }
        glyphs.push_back(std::move(placed));
        pen += glyph.advance;
    }
    auto field = std::make_shared<Field>();
    // Nothing to draw, for empty text or spaces alone. Leaving here also keeps the untouched
    // extremes out of the size sums below, where they would overflow.
    if (glyphs.empty() || left > right) {
        return {[](Vec2) { return std::numeric_limits<float>::max(); }, {centre, centre}};
    }
    // One pixel more than the window in FindDistances, so the distances level off before the grid
    // ends.
    const int pad = static_cast<int>(std::ceil(reach)) + 2;
    field->width = right - left + 2 * pad;
    field->height = bottom - top + 2 * pad;
    field->coverage.assign(static_cast<size_t>(field->width) * field->height, 0.0f);
    for (const Placed& glyph : glyphs) {
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                float& c = field->coverage[static_cast<size_t>(glyph.y - top + pad + y) * field->width +
                                           (glyph.x - left + pad + x)];
                // Neighbouring glyphs may overlap after kerning, so their coverage adds up and is
                // capped at full.
                c = std::min(1.0f, c + glyph.pixels[static_cast<size_t>(y) * glyph.width + x]);
            }
        }
    }
    FindDistances(*field, reach);
    // Whole pixels, so the glyphs' samples land on canvas pixel centres.
    field->origin = {std::round(centre.x - static_cast<float>(field->width) * 0.5f),
                     std::round(centre.y - static_cast<float>(field->height) * 0.5f)};
    const float far = reach + 1;
    const Box bounds{field->origin, field->origin + Vec2(field->width, field->height)};
    return {[field, far](Vec2 p) {
                // Bilinear between sample centres.
                const Vec2 s = p - field->origin - Vec2(0.5f);
                // Floor, not a plain cast, so that points just left of the first sample work:
                // -0.25 gives x = -1 and fx = 0.75.
                const int x = static_cast<int>(std::floor(s.x));
                const int y = static_cast<int>(std::floor(s.y));
                const float fx = s.x - static_cast<float>(x);
                const float fy = s.y - static_cast<float>(y);
                const float top =
                    field->DistanceAt(x, y, far) * (1 - fx) + field->DistanceAt(x + 1, y, far) * fx;
                const float low =
                    field->DistanceAt(x, y + 1, far) * (1 - fx) + field->DistanceAt(x + 1, y + 1, far) * fx;
                return top * (1 - fy) + low * fy;
            },
            bounds};
}

}  // namespace painter
