#pragma once
// Shape: a region of the picture plane given by its signed distance in pixels
// (negative inside, zero on the edge), with a box outside of which it is
// certainly empty. Coordinates run from the top left, y down; pixel (x, y)
// covers [x, x+1] x [y, y+1] and is sampled at its centre. Combinators build
// the shapes of a picture from a few primitives.

#include <functional>
#include <vector>

#include "math/Types.h"

namespace painter {

using engine::Color;
using engine::Vec2;

struct Box {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    Box Grown(float by) const { return {min - Vec2(by), max + Vec2(by)}; }
};

struct Shape {
    std::function<float(Vec2)> distance;
    Box bounds;
};

// Anti-aliased coverage of a pixel whose centre lies at a distance d from the
// edge: 1 well inside, 0 well outside, 0.5 on the edge.
float CoverageAt(float distance);
float Coverage(const Shape& shape, int x, int y);

Shape Circle(Vec2 centre, float radius);
// An ellipse, its distance exact on the axes and close enough elsewhere for
// the mild ratios of icons.
Shape Ellipse(Vec2 centre, Vec2 radii);
Shape RoundedRect(Vec2 min, Vec2 max, float radius);
// A closed polygon, points in either winding order.
Shape Polygon(std::vector<Vec2> points);
// A stroke of the given width with round caps.
Shape Segment(Vec2 a, Vec2 b, float width);
// A stroke through the points in order, round joins.
Shape Polyline(const std::vector<Vec2>& points, float width);
Shape Ring(Vec2 centre, float radius, float width);
// The quadratic curve from a over control c to b, as a stroke.
Shape Curve(Vec2 a, Vec2 c, Vec2 b, float width);
// Points along that curve added to a list, for outlines made of curves.
void AppendCurve(std::vector<Vec2>& points, Vec2 a, Vec2 c, Vec2 b);

Shape Union(Shape a, Shape b);
Shape Union(std::vector<Shape> shapes);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape from, Shape cut);
// Grown outwards (by > 0) or shrunk (by < 0).
Shape Grow(Shape shape, float by);
// A band of the given width centred on the shape's edge.
Shape Outline(Shape shape, float width);
Shape Moved(Shape shape, Vec2 offset);
// Turned by degrees (clockwise on screen) around a pivot.
Shape Rotated(Shape shape, Vec2 pivot, float degrees);
// Scaled about a pivot, with distances scaled alike.
Shape Scaled(Shape shape, Vec2 pivot, float factor);
// Mirrored left to right about the vertical line x.
Shape Mirrored(Shape shape, float x);

}  // namespace painter
