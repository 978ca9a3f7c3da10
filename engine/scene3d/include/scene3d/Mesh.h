#pragma once
// Mesh: triangles for the drawing code. The primitives match the usual unit
// shapes: a cube of side 1, a plane of 10 x 10 facing up, a sphere of
// diameter 1, a cylinder of diameter 1 and height 2; all centred on the origin.
// A built mesh is whatever vertices the caller fills in.

#include <cstdint>
#include <memory>
#include <vector>

#include "math/Types.h"

namespace engine {

enum class MeshKind { Cube, Plane, Sphere, Cylinder, Built };

struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  // half the size
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
};

struct Mesh {
    MeshKind kind = MeshKind::Built;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    // Per vertex, multiplied into the material's colour; none: white.
    std::vector<Color> colors;
    std::vector<uint32_t> indices;  // three per triangle, clockwise seen from outside

    static std::shared_ptr<const Mesh> Primitive(MeshKind kind);
    size_t TriangleCount() const { return indices.size() / 3; }
    // The box around all positions (empty mesh: a point at the origin).
    Bounds ComputeBounds() const;
};

}  // namespace engine
