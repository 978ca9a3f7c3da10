/*
 * Cuts each triangle against the four edges of the rectangle in turn, passing the remaining
 * polygon from one cut to the next, then splits what is left into triangles again. Two cheap tests
 * come first, so that only triangles near an edge pay for the cutting. Output is gathered in the
 * scratch buffer in input order, which keeps the drawing order.
 */
#include "ClipTriangles.h"

#include <array>
#include <cstddef>

namespace engine {

namespace {

// A convex polygon while one triangle is cut: three corners, and at most one
// more per edge of the rectangle.
struct Polygon {
    // Four cuts take three corners to at most seven; CutBy relies on this room when it appends.
    std::array<Vertex2D, 9> points;
    size_t count = 0;
};

Vertex2D Between(const Vertex2D& a, const Vertex2D& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
            Color{a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
                  a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t}};
}

// Keeps the part of the polygon where sign * (position[axis] - bound) >= 0.
void CutBy(const Polygon& in, Polygon& out, int axis, float bound, float sign) {
    out.count = 0;
    for (size_t i = 0; i < in.count; ++i) {
        const Vertex2D& a = in.points[i];
        const Vertex2D& b = in.points[(i + 1) % in.count];
        const float da = sign * (a.position[axis] - bound);
        const float db = sign * (b.position[axis] - bound);
        if (da >= 0) {
            out.points[out.count++] = a;
        }
        if ((da >= 0) != (db >= 0)) {
            // The signs differ here, so the divisor is not zero: da = 3 and db = -1 give t = 0.75,
            // three quarters of the way to b.
            out.points[out.count++] = Between(a, b, da / (da - db));
        }
    }
}

bool Inside(const Vertex2D& v, const Rect& clip) {
    return v.position.x >= clip.xMin() && v.position.x <= clip.xMax() && v.position.y >= clip.yMin() &&
           v.position.y <= clip.yMax();
}

// All corners must lie beyond the same edge. A triangle passing diagonally outside a corner of the
// rectangle is not caught, and the cuts reduce it to nothing.
bool AllBeyond(const Vertex2D* t, int axis, float bound, float sign) {
    return sign * (t[0].position[axis] - bound) < 0 && sign * (t[1].position[axis] - bound) < 0 &&
           sign * (t[2].position[axis] - bound) < 0;
}

}  // namespace

void ClipTriangles(std::vector<Vertex2D>& triangles, const Rect& clip, std::vector<Vertex2D>& scratch) {
    scratch.clear();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vertex2D* t = &triangles[i];
        if (Inside(t[0], clip) && Inside(t[1], clip) && Inside(t[2], clip)) {
            scratch.insert(scratch.end(), t, t + 3);
            continue;
        }
        if (AllBeyond(t, 0, clip.xMin(), 1) || AllBeyond(t, 0, clip.xMax(), -1) ||
            AllBeyond(t, 1, clip.yMin(), 1) || AllBeyond(t, 1, clip.yMax(), -1)) {
            continue;
        }
        Polygon a;
        Polygon b;
        a.points = {t[0], t[1], t[2]};
        a.count = 3;
        CutBy(a, b, 0, clip.xMin(), 1);
        CutBy(b, a, 0, clip.xMax(), -1);
        CutBy(a, b, 1, clip.yMin(), 1);
        CutBy(b, a, 1, clip.yMax(), -1);
        for (size_t k = 1; k + 1 < a.count; ++k) {  // a fan over the convex part inside
            scratch.insert(scratch.end(), {a.points[0], a.points[k], a.points[k + 1]});
        }
    }
    // Swapping rather than copying leaves the old storage in scratch for the next call.
    triangles.swap(scratch);
}

}  // namespace engine
