/*
 * Builds flat-shaded triangle meshes from simple solids and sheets. The solids and sheets cut
 * their surface into polygons and hand them to Face, which applies the current placement, splits
 * them into triangles and turns each one outward; Triangle then works out the normal and Vertex
 * stores or reuses the corners. Place keeps a stack of nested transforms, and its top applies to
 * whatever is added while the callback runs. Since Face settles the winding, the builders need
 * only a rough outward direction, not a careful order of points.
 */
#include "kit/Shape.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace shipwright {

namespace {

constexpr float Pi = glm::pi<float>();

// Two directions at right angles to axis (a unit vector).
std::pair<Vec3, Vec3> Across(const Vec3& axis) {
    // The helper must not be nearly parallel to the axis, or the cross product shrinks towards
    // zero and cannot be normalised.
    const Vec3 helper = std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    const Vec3 u = glm::normalize(glm::cross(helper, axis));
    return {u, glm::cross(axis, u)};
}

}  // namespace

Mat4 Move(const Vec3& offset) {
    return glm::translate(Mat4(1), offset);
}
// By glm's convention 90 degrees here takes +Z to +X; TurnZ takes +X to +Y and TurnX takes +Y to
// +Z.
Mat4 TurnY(float degrees) {
    return glm::rotate(Mat4(1), glm::radians(degrees), Vec3(0, 1, 0));
}
Mat4 TurnZ(float degrees) {
    return glm::rotate(Mat4(1), glm::radians(degrees), Vec3(0, 0, 1));
}
Mat4 TurnX(float degrees) {
    return glm::rotate(Mat4(1), glm::radians(degrees), Vec3(1, 0, 0));
}
Mat4 Scale(const Vec3& factors) {
    return glm::scale(Mat4(1), factors);
}

// Blends towards white for a positive amount and towards black for a negative one, leaving alpha
// alone. Amounts belong in -1 to 1: 0.5 turns a channel of 0.2 into 0.6, and -0.06 turns 0.5 into
// 0.47.
Color Shade(const Color& color, float amount) {
    const float target = amount > 0 ? 1.0f : 0.0f;
    const float t = std::abs(amount);
    return {color.r + (target - color.r) * t, color.g + (target - color.g) * t,
            color.b + (target - color.b) * t, color.a};
}

void Shape::Place(const Mat4& placement, const std::function<void()>& build) {
    // The new placement is multiplied on the right, so it acts first and the ones around it after.
    _placements.push_back(_placements.back() * placement);
    build();
    _placements.pop_back();
}

// Stored with the current placement applied, so a marker added inside Place moves with the
// geometry built there.
void Shape::AddMarker(const std::string& name, const Vec3& position) {
    _markers.push_back({name, Vec3(_placements.back() * engine::Vec4(position, 1))});
}

// Corners are shared only when position, normal and colour match exactly, so faces that meet at an
// angle keep separate vertices and a hard edge. The index for a new vertex is the count before it
// is appended.
uint32_t Shape::Vertex(const Vec3& position, const Vec3& normal, const Color& color) {
    const auto key = std::make_tuple(position.x, position.y, position.z, normal.x, normal.y, normal.z,
                                     color.r, color.g, color.b);
    auto [it, added] = _vertexIndex.try_emplace(key, static_cast<uint32_t>(_mesh.positions.size()));
    if (added) {
        _mesh.positions.push_back(position);
        _mesh.normals.push_back(normal);
        _mesh.colors.push_back(color);
    }
    return it->second;
}

// a, b, c already placed, clockwise seen from outside.
void Shape::Triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color) {
    // Its length is twice the triangle's area and its direction is the normal, so one product
    // serves the checks and the shading.
    const Vec3 cross = glm::cross(b - a, c - a);
    const float length = glm::length(cross);
    if (!std::isfinite(length)) {
        throw std::invalid_argument("a face with a point that is not a finite number");
    }
    if (length < 1e-7f) {
        return;  // a sliver: nothing to see
    }
    const Vec3 normal = cross / length;
    // A braced list is evaluated from left to right, so vertices are numbered in the order a, b, c
    // on every run.
    _mesh.indices.insert(_mesh.indices.end(),
                         {Vertex(a, normal, color), Vertex(b, normal, color), Vertex(c, normal, color)});
}

// Takes a convex polygon in local space, in either winding. Outward need not be a unit vector or
// exactly at right angles, only on the correct side. Fewer than three points add nothing.
void Shape::Face(const std::vector<Vec3>& polygon, const Color& color, const Vec3& outward) {
    if (polygon.size() < 3) {
        return;
    }
    const Mat4& placement = _placements.back();
    // The inverse transpose keeps a direction at right angles to its surface under uneven scaling:
    // with Scale({2, 1, 1}), (1, 1, 0) becomes (0.5, 1, 0). The placement therefore has to be
    // invertible, with no factor of zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
    const Vec3 out = normalMatrix * outward;
    std::vector<Vec3> placed;
    placed.reserve(polygon.size());
    for (const Vec3& p : polygon) {
        placed.push_back(Vec3(placement * engine::Vec4(p, 1)));
    }
    // A fan from the first point: five points give three triangles. Each is tested on its own, so
    // the halves of a bent quad get their own normals.
    for (size_t i = 1; i + 1 < placed.size(); ++i) {
        const Vec3& a = placed[0];
        const Vec3& b = placed[i];
        const Vec3& c = placed[i + 1];
        if (glm::dot(glm::cross(b - a, c - a), out) >= 0) {
            Triangle(a, b, c, color);
        } else {
            Triangle(a, c, b, color);
        }
    }
}

void Shape::Box(const Vec3& min, const Vec3& max, const Color& color) {
    // Sorting lets callers give any two opposite corners; the fixed outward directions below hold
    // only when lo is really the lower one.
    const Vec3 lo = glm::min(min, max);
    const Vec3 hi = glm::max(min, max);
    auto corner = [&](int x, int y, int z) {
        return Vec3(x ? hi.x : lo.x, y ? hi.y : lo.y, z ? hi.z : lo.z);
    };
    Face({corner(0, 0, 0), corner(0, 1, 0), corner(0, 1, 1), corner(0, 0, 1)}, color, {-1, 0, 0});
    Face({corner(1, 0, 0), corner(1, 1, 0), corner(1, 1, 1), corner(1, 0, 1)}, color, {1, 0, 0});
    Face({corner(0, 0, 0), corner(1, 0, 0), corner(1, 0, 1), corner(0, 0, 1)}, color, {0, -1, 0});
    Face({corner(0, 1, 0), corner(1, 1, 0), corner(1, 1, 1), corner(0, 1, 1)}, color, {0, 1, 0});
    Face({corner(0, 0, 0), corner(1, 0, 0), corner(1, 1, 0), corner(0, 1, 0)}, color, {0, 0, -1});
    Face({corner(0, 0, 1), corner(1, 0, 1), corner(1, 1, 1), corner(0, 1, 1)}, color, {0, 0, 1});
}

void Shape::BoxAt(const Vec3& centre, const Vec3& size, const Color& color) {
    Box(centre - size * 0.5f, centre + size * 0.5f, color);
}

// The base is the centre of the lower end, and the first rim point lies towards +Z. A radius of
// zero makes a cone: one half of each wall quad collapses and Triangle drops it.
void Shape::Cylinder(const Vec3& base, float height, float bottomRadius, float topRadius, int sides,
                     const Color& color) {
    sides = std::max(sides, 3);
    auto rim = [&](int i, float radius, float y) {
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(sides);
        return base + Vec3(std::sin(angle) * radius, y, std::cos(angle) * radius);
    };
    std::vector<Vec3> bottom;
    std::vector<Vec3> top;
    for (int i = 0; i < sides; ++i) {
        const float mid = 2 * Pi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        // The y part leans the direction with the slope: radii 2 and 1 over a height of 4 give
        // 0.25. The lower bound on height avoids a division by zero.
        const Vec3 out{std::sin(mid), (bottomRadius - topRadius) / std::max(height, 1e-4f), std::cos(mid)};
        Face({rim(i, bottomRadius, 0), rim(i + 1, bottomRadius, 0), rim(i + 1, topRadius, height),
              rim(i, topRadius, height)},
             color, out);
        bottom.push_back(rim(i, bottomRadius, 0));
        top.push_back(rim(i, topRadius, height));
    }
    // A pointed end has no area, so it gets no cap.
    if (bottomRadius > 0) {
        Face(bottom, color, {0, -1, 0});
    }
    if (topRadius > 0) {
        Face(top, color, {0, 1, 0});
    }
}

void Shape::Rod(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides,
                const Color& color) {
    const Vec3 along = to - from;
    const float length = glm::length(along);
    // Ends this close together give no usable direction.
    if (length < 1e-5f) {
        return;
    }
    const Vec3 y = along / length;
    // The frame sends the cylinder's y axis along the rod. It is a mirrored frame, which would
    // turn the faces over if Face did not choose the winding after placing the points.
    const auto [x, z] = Across(y);
    Mat4 frame(1);
    frame[0] = engine::Vec4(x, 0);
    frame[1] = engine::Vec4(y, 0);
    frame[2] = engine::Vec4(z, 0);
    frame[3] = engine::Vec4(from, 1);
    Place(frame, [&] { Cylinder({0, 0, 0}, length, fromRadius, toRadius, sides, color); });
}

void Shape::Ball(const Vec3& centre, const Vec3& radii, int sides, int rings, const Color& color) {
    sides = std::max(sides, 3);
    // At least two rings, so that the bottom and top rows are different ones and each gets its own
    // kind of triangle below.
    rings = std::max(rings, 2);
    auto point = [&](int ring, int side) {
        // Runs from pole to pole: four rings give latitudes of -90, -45, 0, 45 and 90 degrees.
        const float lat = -Pi / 2 + Pi * static_cast<float>(ring) / static_cast<float>(rings);
        const float lon = 2 * Pi * static_cast<float>(side) / static_cast<float>(sides);
        return centre +
               Vec3(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)) * radii;
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const std::vector<Vec3> quad{point(ring, side), point(ring, side + 1), point(ring + 1, side + 1),
                                         point(ring + 1, side)};
            Vec3 middle(0);
            for (const Vec3& p : quad) {
                middle += p * 0.25f;
            }
            // At the bottom pole the quad's first two points coincide, and at the top pole its
            // last two, so one triangle is enough there.
            if (ring == 0) {
                Face({quad[0], quad[2], quad[3]}, color, middle - centre);
            } else if (ring == rings - 1) {
                Face({quad[0], quad[1], quad[2]}, color, middle - centre);
            } else {
                Face(quad, color, middle - centre);
            }
        }
    }
}

// Lies flat around the y axis. Radius runs to the middle of the tube: 2 with a tube of 0.5 spans
// 1.5 to 2.5. The segment and side counts are used as given, so each should be at least 3.
void Shape::Ring(const Vec3& centre, float radius, float tube, int segments, int tubeSides,
                 const Color& color) {
    auto point = [&](int segment, int side) {
        const float around = 2 * Pi * static_cast<float>(segment) / static_cast<float>(segments);
        const float turn = 2 * Pi * static_cast<float>(side) / static_cast<float>(tubeSides);
        const Vec3 direction{std::sin(around), 0, std::cos(around)};
        return centre + direction * (radius + std::cos(turn) * tube) + Vec3(0, std::sin(turn) * tube, 0);
    };
    for (int segment = 0; segment < segments; ++segment) {
        const float middle = 2 * Pi * (static_cast<float>(segment) + 0.5f) / static_cast<float>(segments);
        // Outward is measured from the middle of the tube, not of the ring, because the tube's
        // inner half faces the ring's axis.
        const Vec3 core = centre + Vec3(std::sin(middle), 0, std::cos(middle)) * radius;
        for (int side = 0; side < tubeSides; ++side) {
            const std::vector<Vec3> quad{point(segment, side), point(segment + 1, side),
                                         point(segment + 1, side + 1), point(segment, side + 1)};
            const Vec3 mid = (quad[0] + quad[1] + quad[2] + quad[3]) * 0.25f;
            Face(quad, color, mid - core);
        }
    }
}

// Joins neighbouring sections with strips of quads, point k to point k. The ends are not capped,
// and a section is not closed from its last point to its first.
void Shape::Loft(const std::vector<Section>& sections, const std::vector<Color>& bands,
                 const std::function<Vec3(float x)>& inside) {
    for (size_t i = 0; i + 1 < sections.size(); ++i) {
        const std::vector<Vec3>& here = sections[i].points;
        const std::vector<Vec3>& next = sections[i + 1].points;
        // Points beyond the shorter section's count are left out.
        const size_t count = std::min(here.size(), next.size());
        for (size_t k = 0; k + 1 < count; ++k) {
            const std::vector<Vec3> quad{here[k], here[k + 1], next[k + 1], next[k]};
            const Vec3 mid = (quad[0] + quad[1] + quad[2] + quad[3]) * 0.25f;
            // The last band serves the strips left over: two bands over four strips colour them 0,
            // 1, 1, 1.
            const Color& color = bands.empty() ? Color::White() : bands[std::min(k, bands.size() - 1)];
            // The callback must give a point within the body at that x, since the face is turned
            // away from it.
            Face(quad, color, mid - inside(mid.x));
        }
    }
}

void Shape::Cloth(const Vec3& topLeft, const Vec3& topRight, const Vec3& bottomRight, const Vec3& bottomLeft,
                  const Vec3& belly, int columns, int rows, const Color& color) {
    // The belly fades to nothing at both sides. Down the middle it is about 0.31 at the top edge,
    // full two thirds of the way down and 0.81 at the bottom.
    auto point = [&](int column, int row) {
        const float u = static_cast<float>(column) / static_cast<float>(columns);
        const float v = static_cast<float>(row) / static_cast<float>(rows);
        const Vec3 top = topLeft + (topRight - topLeft) * u;
        const Vec3 bottom = bottomLeft + (bottomRight - bottomLeft) * u;
        // Held straight at the top, fullest low in the middle.
        return top + (bottom - top) * v + belly * (std::sin(Pi * u) * std::sin(Pi * (0.1f + 0.6f * v)));
    };
    const Color back = Shade(color, -0.06f);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::vector<Vec3> quad{point(column, row), point(column + 1, row),
                                         point(column + 1, row + 1), point(column, row + 1)};
            // The quad is added twice, facing opposite ways, so the cloth shows from both sides.
            // The belly doubles as the outward direction, so it must not be zero or lie in the
            // plane of the cloth.
            Face(quad, color, belly);
            Face(quad, back, -belly);
        }
    }
}

void Shape::ClothTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& belly, int steps,
                          const Color& color) {
    // Rows from the edge a-b towards the point c, each row a strip of quads.
    auto point = [&](int row, int column) {
        const float v = static_cast<float>(row) / static_cast<float>(steps);
        const Vec3 left = a + (c - a) * v;
        const Vec3 right = b + (c - b) * v;
        // A row has one cell fewer than the row before it, down to none at c, where the lone point
        // sits in the middle with no belly so the corner stays put.
        const int across = steps - row;
        const float u = across == 0 ? 0.5f : static_cast<float>(column) / static_cast<float>(across);
        const float fullness = std::sin(Pi * u) * std::sin(Pi * (0.15f + 0.7f * (1 - v)));
        return left + (right - left) * u + belly * (across == 0 ? 0.0f : fullness);
    };
    const Color back = Shade(color, -0.06f);
    for (int row = 0; row < steps; ++row) {
        const int across = steps - row;
        for (int column = 0; column < across; ++column) {
            // Points of the next row sit between this row's; map by proportion.
            const Vec3 p0 = point(row, column);
            const Vec3 p1 = point(row, column + 1);
            // The next row has one point fewer, so the last column is clamped to its end.
            const Vec3 q0 = point(row + 1, std::min(column, across - 1));
            const Vec3 q1 = point(row + 1, std::min(column + 1, across - 1));
            std::vector<Vec3> polygon{p0, p1};
            // In the last column both lower points are the same, so the cell is a triangle. With
            // four steps the first row has three quads and one triangle, and the last row is a
            // single triangle ending at c.
            if (column + 1 <= across - 1) {
                polygon.push_back(q1);
            }
            polygon.push_back(q0);
            Face(polygon, color, belly);
            Face(polygon, back, -belly);
        }
    }
}

}  // namespace shipwright
