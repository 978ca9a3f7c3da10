/*
 * Builds shapes as signed distance functions: negative inside, zero on the edge, positive outside.
 * Basic forms work the value out from their geometry; the combining functions take over the
 * function of a given shape and wrap it in a new one, so a query runs down through the nested
 * layers. Beside its function each shape carries a bounding box that is derived along with it.
 * Coverage samples the function at a pixel and turns the distance into an opacity from 0 to 1.
 */
#include "painter/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace painter {

namespace {

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // Clamping keeps the nearest point between the two ends, which gives segments their round
    // caps. If a and b coincide, t is 0 and the result is the distance to that point, as happens
    // where two appended curves meet.
    const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

Box BoxOf(const std::vector<Vec2>& points) {
    // Needs at least one point, and so do Polygon and Polyline, which call it.
    Box box{points.front(), points.front()};
    for (Vec2 p : points) {
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    return box;
}

Box Merged(const Box& a, const Box& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Vec2 Turn(Vec2 p, Vec2 pivot, float cosine, float sine) {
    const Vec2 d = p - pivot;
    return pivot + Vec2(d.x * cosine - d.y * sine, d.x * sine + d.y * cosine);
}

}  // namespace

float CoverageAt(float distance) {
    // Fades over one pixel across the edge: -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

float Coverage(const Shape& shape, int x, int y) {
    return CoverageAt(shape.distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
}

Shape Circle(Vec2 centre, float radius) {
    return {[=](Vec2 p) { return glm::length(p - centre) - radius; },
            {centre - Vec2(radius), centre + Vec2(radius)}};
}

Shape Ellipse(Vec2 centre, Vec2 radii) {
    const float smaller = std::min(radii.x, radii.y);
    // Exact on the edge and an estimate away from it: with radii 50 and 25, a point 10 beyond the
    // long end yields 5. Both radii must be above zero.
    return {[=](Vec2 p) { return (glm::length((p - centre) / radii) - 1.0f) * smaller; },
            {centre - radii, centre + radii}};
}

Shape RoundedRect(Vec2 min, Vec2 max, float radius) {
    const Vec2 centre = (min + max) * 0.5f;
    const Vec2 half = (max - min) * 0.5f;
    // A radius beyond half the shorter side is cut down: a 100 by 40 box asked for 30 gets 20.
    radius = std::min({radius, half.x, half.y});
    return {[=](Vec2 p) {
                const Vec2 q = glm::abs(p - centre) - half + Vec2(radius);
                // The first term counts beyond the inner box that the radius leaves, the second
                // within it; at least one of them is zero.
                return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
            },
            {min, max}};
}

Shape Polygon(std::vector<Vec2> points) {
    // Taken before the points are moved into the function below.
    const Box bounds = BoxOf(points);
    return {[points = std::move(points)](Vec2 p) {
                float nearest = std::numeric_limits<float>::max();
                bool inside = false;
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const Vec2 a = points[j];
                    const Vec2 b = points[i];
                    nearest = std::min(nearest, SegmentDistance(p, a, b));
                    // Counts the edges that a ray to the right crosses; an odd number means
                    // inside. The height test comes first and fails for level edges, which keeps
                    // the division from meeting zero.
                    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) {
                        inside = !inside;
                    }
                }
                return inside ? -nearest : nearest;
            },
            bounds};
}

Shape Segment(Vec2 a, Vec2 b, float width) {
    return {[=](Vec2 p) { return SegmentDistance(p, a, b) - width * 0.5f; },
            Box{glm::min(a, b), glm::max(a, b)}.Grown(width * 0.5f)};
}

Shape Polyline(const std::vector<Vec2>& points, float width) {
    const Box bounds = BoxOf(points).Grown(width * 0.5f);
    struct Piece {
        Vec2 a, b;
        Box box;
    };
    std::vector<Piece> pieces;
    for (size_t i = 1; i < points.size(); ++i) {
        // The box leaves out the line's width, as it is compared with distances to the centre
        // line.
        pieces.push_back({points[i - 1], points[i], BoxOf({points[i - 1], points[i]})});
    }
    return {[pieces = std::move(pieces), width](Vec2 p) {
                float nearest = std::numeric_limits<float>::max();
                for (const Piece& piece : pieces) {
                    // A piece whose box is farther than the nearest so far cannot be nearer.
                    const Vec2 gap = glm::max(glm::max(piece.box.min - p, p - piece.box.max), Vec2(0));
                    if (glm::dot(gap, gap) < nearest * nearest) {
                        nearest = std::min(nearest, SegmentDistance(p, piece.a, piece.b));
                    }
                }
                return nearest - width * 0.5f;
            },
            bounds};
}

Shape Ring(Vec2 centre, float radius, float width) {
    return {[=](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - width * 0.5f; },
            {centre - Vec2(radius + width * 0.5f), centre + Vec2(radius + width * 0.5f)}};
}

void AppendCurve(std::vector<Vec2>& points, Vec2 a, Vec2 c, Vec2 b) {
    // At icon sizes 24 pieces are closer than a tenth of a pixel.
    constexpr int Pieces = 24;
    // Includes both ends, so 25 points are added after those already there, and chained curves
    // repeat the shared one.
    for (int i = 0; i <= Pieces; ++i) {
        const float t = static_cast<float>(i) / Pieces;
        points.push_back((1 - t) * (1 - t) * a + 2 * (1 - t) * t * c + t * t * b);
    }
}

Shape Curve(Vec2 a, Vec2 c, Vec2 b, float width) {
    std::vector<Vec2> points;
    AppendCurve(points, a, c, b);
    return Polyline(points, width);
}

Shape Union(Shape a, Shape b) {
    const Box bounds = Merged(a.bounds, b.bounds);
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::min(a(p), b(p)); },
            bounds};
}

Shape Union(std::vector<Shape> shapes) {
    // Needs at least one shape. Each further one wraps the result in another layer of calls.
    Shape all = std::move(shapes.front());
    for (size_t i = 1; i < shapes.size(); ++i) {
        all = Union(std::move(all), std::move(shapes[i]));
    }
    return all;
}

Shape Intersect(Shape a, Shape b) {
    const Box bounds{glm::max(a.bounds.min, b.bounds.min), glm::min(a.bounds.max, b.bounds.max)};
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::max(a(p), b(p)); },
            bounds};
}

Shape Subtract(Shape from, Shape cut) {
    // Cutting can only take away, so the first shape's box still holds.
    const Box bounds = from.bounds;
    return {
        [a = std::move(from.distance), b = std::move(cut.distance)](Vec2 p) { return std::max(a(p), -b(p)); },
        bounds};
}

Shape Grow(Shape shape, float by) {
    // A negative amount shrinks the shape but leaves the box as it was, larger than needed.
    const Box bounds = shape.bounds.Grown(std::max(by, 0.0f));
    return {[d = std::move(shape.distance), by](Vec2 p) { return d(p) - by; }, bounds};
}

Shape Outline(Shape shape, float width) {
    const Box bounds = shape.bounds.Grown(width * 0.5f);
    return {[d = std::move(shape.distance), width](Vec2 p) { return std::abs(d(p)) - width * 0.5f; }, bounds};
}

Shape Moved(Shape shape, Vec2 offset) {
    const Box bounds{shape.bounds.min + offset, shape.bounds.max + offset};
    return {[d = std::move(shape.distance), offset](Vec2 p) { return d(p - offset); }, bounds};
}

Shape Rotated(Shape shape, Vec2 pivot, float degrees) {
    const float radians = glm::radians(degrees);
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const Box& b = shape.bounds;
    const Box bounds =
        BoxOf({Turn(b.min, pivot, cosine, sine), Turn({b.max.x, b.min.y}, pivot, cosine, sine),
               Turn(b.max, pivot, cosine, sine), Turn({b.min.x, b.max.y}, pivot, cosine, sine)});
    return {[d = std::move(shape.distance), pivot, cosine, sine](Vec2 p) {
                // The point is turned back by the opposite angle, hence -sine, and looked up in
                // the unturned shape.
                return d(Turn(p, pivot, cosine, -sine));
            },
            bounds};
}

Shape Scaled(Shape shape, Vec2 pivot, float factor) {
    const Box bounds{pivot + (shape.bounds.min - pivot) * factor,
                     pivot + (shape.bounds.max - pivot) * factor};
    return {[d = std::move(shape.distance), pivot, factor](Vec2 p) {
                // Dividing finds the matching point in the unscaled shape. Multiplying brings the
                // distance back to canvas units, without which the soft edge would widen or narrow
                // with the factor. The factor has to be above zero.
                return d(pivot + (p - pivot) / factor) * factor;
            },
            bounds};
}

Shape Mirrored(Shape shape, float x) {
    // Mirroring swaps the sides, so the old right edge gives the new left one: 10 to 30 about 50
    // becomes 70 to 90.
    const Box bounds{{2 * x - shape.bounds.max.x, shape.bounds.min.y},
                     {2 * x - shape.bounds.min.x, shape.bounds.max.y}};
    return {[d = std::move(shape.distance), x](Vec2 p) { return d({2 * x - p.x, p.y}); }, bounds};
}

}  // namespace painter
