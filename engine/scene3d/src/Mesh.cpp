/*
 * Builds the primitive meshes and measures a mesh's bounds. Each Make function feeds vertices with
 * normals and texture coordinates to a MeshBuilder, then joins them by index into triangles, and
 * Done hands over the finished, read-only mesh. The builder corrects the winding from the normals,
 * so the Make functions may name corners in either direction, but the vertices must be added
 * before the triangles that use them.
 */
#include "scene3d/Mesh.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// Adds vertices and triangles, turning each triangle so that it is clockwise
// seen from the side its vertex normals point to.
class MeshBuilder {
  public:
    explicit MeshBuilder(MeshKind kind) { _mesh.kind = kind; }

    uint32_t Vertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
        _mesh.positions.push_back(position);
        _mesh.normals.push_back(normal);
        _mesh.uvs.push_back(uv);
        return static_cast<uint32_t>(_mesh.positions.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const auto& p = _mesh.positions;
        // Swapping two corners reverses this cross product, so its sign against the summed normals
        // tells whether the triangle needs turning.
        const Vec3 facing = glm::cross(p[b] - p[a], p[c] - p[a]);
        const Vec3 outward = _mesh.normals[a] + _mesh.normals[b] + _mesh.normals[c];
        if (glm::dot(facing, outward) < 0.0f) {
            std::swap(b, c);
        }
        _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
    }
    // The corners must follow the outline, since the quad is split along the diagonal from a to c.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A flat grid centred on center spanning +-u and +-v, facing normal.
    void Grid(const Vec3& center, const Vec3& u, const Vec3& v, const Vec3& normal, int cells) {
        // The mesh may already hold other faces, so the grid's indices start from here.
        const uint32_t first = static_cast<uint32_t>(_mesh.positions.size());
        for (int j = 0; j <= cells; ++j) {
            for (int i = 0; i <= cells; ++i) {
                const float s = static_cast<float>(i) / static_cast<float>(cells);
                const float t = static_cast<float>(j) / static_cast<float>(cells);
                Vertex(center + u * (s * 2 - 1) + v * (t * 2 - 1), normal, {s, t});
            }
        }
        // A row has one more vertex than it has cells: 10 cells give 11 x 11 = 121 vertices and
        // 200 triangles.
        const uint32_t row = static_cast<uint32_t>(cells + 1);
        for (uint32_t j = 0; j < static_cast<uint32_t>(cells); ++j) {
            for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
                const uint32_t a = first + j * row + i;
                Quad(a, a + 1, a + row + 1, a + row);
            }
        }
    }
    // Moves the mesh out, so the builder is finished after this call.
    std::shared_ptr<const Mesh> Done() { return std::make_shared<const Mesh>(std::move(_mesh)); }

  private:
    Mesh _mesh;
};

constexpr int RoundSegments = 24;
constexpr int SphereRings = 16;

// Faces share no vertices, because each needs its own flat normal at the corners: 6 x 4 = 24
// vertices and 12 triangles for a cube of side 1.
std::shared_ptr<const Mesh> MakeCube() {
    MeshBuilder b(MeshKind::Cube);
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            const Vec3 n = axes[axis] * sign;
            const Vec3 u = axes[(axis + 1) % 3] * 0.5f;
            // n has length 1 and is at right angles to u, so v also gets length 0.5 and the face
            // is square.
            const Vec3 v = glm::cross(n, u);
            b.Grid(n * 0.5f, u, v, n, 1);
        }
    }
    return b.Done();
}

std::shared_ptr<const Mesh> MakePlane() {
    MeshBuilder b(MeshKind::Plane);
    // The half extents of 5 make a plane of 10 x 10 units, with cells of one unit.
    b.Grid({0, 0, 0}, {5, 0, 0}, {0, 0, 5}, {0, 1, 0}, 10);
    return b.Done();
}

std::shared_ptr<const Mesh> MakeSphere() {
    MeshBuilder b(MeshKind::Sphere);
    const float pi = glm::pi<float>();
    // The first and last vertex of a ring share a position but have texture coordinates 0 and 1; a
    // shared vertex would squeeze the whole picture backwards into the last segment.
    const uint32_t row = RoundSegments + 1;
    for (int ring = 0; ring <= SphereRings; ++ring) {
        const float lat = -pi / 2 + pi * static_cast<float>(ring) / SphereRings;
        for (int seg = 0; seg <= RoundSegments; ++seg) {
            const float lon = 2 * pi * static_cast<float>(seg) / RoundSegments;
            const Vec3 n{std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
            b.Vertex(n * 0.5f, n,
                     {static_cast<float>(seg) / RoundSegments, static_cast<float>(ring) / SphereRings});
        }
    }
    for (uint32_t ring = 0; ring < SphereRings; ++ring) {
        for (uint32_t seg = 0; seg < RoundSegments; ++seg) {
            const uint32_t a = ring * row + seg;
            // On the lowest ring a and a + 1 both lie at the pole, so this triangle would have no
            // area. The same holds for the other one at the top ring, which leaves 16 x 24 x 2 -
            // 48 = 720 triangles.
            if (ring != 0) {
                b.Triangle(a, a + 1, a + row + 1);
            }
            if (ring != SphereRings - 1) {
                b.Triangle(a, a + row + 1, a + row);
            }
        }
    }
    return b.Done();
}

std::shared_ptr<const Mesh> MakeCylinder() {
    MeshBuilder b(MeshKind::Cylinder);
    const float pi = glm::pi<float>();
    const uint32_t first = 0;
    for (int seg = 0; seg <= RoundSegments; ++seg) {
        const float lon = 2 * pi * static_cast<float>(seg) / RoundSegments;
        const Vec3 n{std::sin(lon), 0, std::cos(lon)};
        const float s = static_cast<float>(seg) / RoundSegments;
        // Bottom and top vertices alternate, so a segment starts at index seg * 2 and its quad
        // runs a, a + 1, a + 3, a + 2.
        b.Vertex(n * 0.5f + Vec3(0, -1, 0), n, {s, 0});
        b.Vertex(n * 0.5f + Vec3(0, 1, 0), n, {s, 1});
    }
    for (uint32_t seg = 0; seg < RoundSegments; ++seg) {
        const uint32_t a = first + seg * 2;
        b.Quad(a, a + 1, a + 3, a + 2);
    }
    // The caps repeat the rim positions with vertical normals; sharing the side's vertices would
    // shade the edge as if it were rounded.
    for (float y : {-1.0f, 1.0f}) {
        const Vec3 n{0, y, 0};
        const uint32_t center = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
        for (int seg = 0; seg <= RoundSegments; ++seg) {
            const float lon = 2 * pi * static_cast<float>(seg) / RoundSegments;
            const Vec3 rim{std::sin(lon) * 0.5f, y, std::cos(lon) * 0.5f};
            b.Vertex(rim, n, {0.5f + rim.x, 0.5f + rim.z});
        }
        for (uint32_t seg = 0; seg < RoundSegments; ++seg) {
            b.Triangle(center, center + 1 + seg, center + 2 + seg);
        }
    }
    return b.Done();
}

}  // namespace

// Builds a new mesh on every call, so callers that want to share one must keep the pointer. Built
// has no shape of its own and yields an empty mesh.
std::shared_ptr<const Mesh> Mesh::Primitive(MeshKind kind) {
    switch (kind) {
        case MeshKind::Cube:
            return MakeCube();
        case MeshKind::Plane:
            return MakePlane();
        case MeshKind::Sphere:
            return MakeSphere();
        case MeshKind::Cylinder:
            return MakeCylinder();
        case MeshKind::Built:
            break;
    }
    return std::make_shared<const Mesh>();
}

Bounds Mesh::ComputeBounds() const {
    if (positions.empty()) {
        return {};
    }
    // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies away from
    // it.
    Vec3 lo = positions.front();
    Vec3 hi = positions.front();
    for (const Vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Center and half size: corners at 1 and 5 on an axis give 3 and 2.
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace engine
