#pragma once
// Shape: a flat-shaded, vertex-coloured mesh built from small pieces, in the
// engine's space (left-handed, Y up, Z forward, metres). Every face keeps its
// own normal (vertices are split between faces that meet at an angle), so
// low-poly models read as facets under one sun.
//
// Pieces are placed through a stack of placements: Place(matrix, build) runs
// build with the matrix applied to everything it adds, nested as deep as needed.
// Markers are named points (where a room or a flag goes) under the same placement.

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "math/Types.h"
#include "scene3d/Mesh.h"

namespace shipwright {

using engine::Color;
using engine::Mat4;
using engine::Vec2;
using engine::Vec3;

struct Marker {
    std::string name;
    Vec3 position{0};
};

// One ring of a loft: points across the hull at a distance along the keel.
struct Section {
    std::vector<Vec3> points;
};

class Shape {
  public:
    // A convex polygon, its points in order around it. The face turns to the
    // side of outward (any vector pointing out of the solid).
    void Face(const std::vector<Vec3>& polygon, const Color& color, const Vec3& outward);
    // A box between two corners.
    void Box(const Vec3& min, const Vec3& max, const Color& color);
    // A box of a size centred on a point.
    void BoxAt(const Vec3& centre, const Vec3& size, const Color& color);
    // A round solid standing on base along +Y: radii at the bottom and top
    // (0 at the top makes a cone), sides facets round, both ends capped.
    void Cylinder(const Vec3& base, float height, float bottomRadius, float topRadius, int sides,
                  const Color& color);
    // The same between two points (a mast, a yard, a gun barrel).
    void Rod(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides,
             const Color& color);
    // A faceted ball: rings from pole to pole, sides round, stretched by radii.
    void Ball(const Vec3& centre, const Vec3& radii, int sides, int rings, const Color& color);
    // A ring round +Y (a coil, the selection marker): tube radius, segments round each way.
    void Ring(const Vec3& centre, float radius, float tube, int segments, int tubeSides, const Color& color);
    // Surfaces between consecutive sections, band k between points k and k+1
    // coloured bands[k] (the last colour repeats). Faces turn away from
    // the axis through inside, a point every section surrounds (a keel line).
    void Loft(const std::vector<Section>& sections, const std::vector<Color>& bands,
              const std::function<Vec3(float x)>& inside);
    // A cloth hung between four corners (top left, top right, bottom right,
    // bottom left), bellied along belly at its middle; seen from both sides.
    void Cloth(const Vec3& topLeft, const Vec3& topRight, const Vec3& bottomRight, const Vec3& bottomLeft,
               const Vec3& belly, int columns, int rows, const Color& color);
    // A triangle of cloth (a jib), bellied, both sides.
    void ClothTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& belly, int steps,
                       const Color& color);

    void Place(const Mat4& placement, const std::function<void()>& build);
    void AddMarker(const std::string& name, const Vec3& position);

    const engine::Mesh& Mesh() const { return _mesh; }
    const std::vector<Marker>& Markers() const { return _markers; }

  private:
    void Triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color);
    uint32_t Vertex(const Vec3& position, const Vec3& normal, const Color& color);

    engine::Mesh _mesh;
    std::vector<Marker> _markers;
    std::vector<Mat4> _placements{Mat4(1)};
    std::map<std::tuple<float, float, float, float, float, float, float, float, float>, uint32_t>
        _vertexIndex;
};

// Placements: a move, a turn about Y or Z (degrees), a scale.
Mat4 Move(const Vec3& offset);
Mat4 TurnY(float degrees);
Mat4 TurnZ(float degrees);
Mat4 TurnX(float degrees);
Mat4 Scale(const Vec3& factors);

// A colour a little lighter (amount > 0) or darker (< 0), for trims and shading.
Color Shade(const Color& color, float amount);

}  // namespace shipwright
