/*
 * Puts a staff and a two-sided banner at a hull's stern. The banner's mesh is made anew for each
 * hull, but its material comes from the engine's extension, so one texture change shows on every
 * hull. Each AddEnsign call also sets that texture back to the first flag.
 */
#include "world/ShipFlag.h"

#include <cmath>
#include <cstdint>

namespace content::world {

namespace {

constexpr float StaffHeight = 3.4f;
constexpr float BannerLength = 2.6f;
constexpr float BannerHeight = 1.6f;

// A banner in the x-y plane, seen from both sides, its picture the right way
// round from the port side; a slight wave along its length.
std::shared_ptr<const engine::Mesh> BannerMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    constexpr int Columns = 8;
    for (int side = 0; side < 2; ++side) {
        const float facing = side == 0 ? 1.0f : -1.0f;
        // Each side has its own 18 vertices, because the normals differ; the second side's indices
        // therefore start at 18.
        const auto first = static_cast<uint32_t>(mesh->positions.size());
        for (int c = 0; c <= Columns; ++c) {
            const float t = static_cast<float>(c) / Columns;
            // The factor t holds the banner still at the staff: the wave is 0 at t = 0 and about
            // -0.088 at t = 0.75.
            const float wave = 0.12f * std::sin(t * 6.0f) * t;
            for (int r = 0; r < 2; ++r) {
                mesh->positions.emplace_back(t * BannerLength, -static_cast<float>(r) * BannerHeight, wave);
                mesh->normals.emplace_back(0, 0, facing);
                mesh->uvs.emplace_back(side == 0 ? t : 1.0f - t, static_cast<float>(r));
            }
        }
        for (int c = 0; c < Columns; ++c) {
            const uint32_t a = first + static_cast<uint32_t>(c) * 2;
            // The two sides wind their triangles in opposite order, so that each faces its own
            // way.
            if (side == 0) {
                mesh->indices.insert(mesh->indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
            } else {
                mesh->indices.insert(mesh->indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
            }
        }
    }
    return mesh;
}

}  // namespace

ShipFlagMaterial::ShipFlagMaterial(engine::Engine&) : _material(engine::Material::Make("ShipFlag")) {
    _material->SetColor("_Color", engine::Color::White());
    _material->SetTexture("_MainTex", Flags().front());
}

// Built at the first call and then kept. The list must not be empty, since its front is taken
// without a check.
const std::vector<std::string>& ShipFlagMaterial::Flags() {
    static const std::vector<std::string> flags = {"Sprites/Flags/JollyRoger", "Sprites/Flags/Crimson",
                                                   "Sprites/Flags/NorthernCross", "Sprites/Flags/Emerald"};
    return flags;
}

void AddEnsign(const Place& hull, const engine::Vec3& stern, float aft,
               const std::shared_ptr<engine::Material>& wood) {
    auto& flag = hull.Node().GetEngine().Extension<ShipFlagMaterial>();
    flag.Material()->SetTexture("_MainTex", ShipFlagMaterial::Flags().front());
    // The staff stands 0.3 inboard: with aft -1, a stern at x -7 puts it at -6.7.
    Place staff = hull.Add("Ensign").At(stern - engine::Vec3(0.3f * aft, 0, 0));
    staff.Add("Staff")
        .At({0, StaffHeight / 2, 0})
        .Scaled(engine::Vec3(0.12f, StaffHeight, 0.12f))
        .Shows(engine::Mesh::Primitive(engine::MeshKind::Cube), wood);
    // The mesh runs towards +x, so a scale of -1 turns it to stream the other way. The shift of
    // 0.06 is half the staff's width, which starts the cloth at its face.
    staff.Add("Banner")
        .At({0.06f * aft, StaffHeight - 0.1f, 0})
        .Scaled(engine::Vec3(aft, 1, 1))
        .Shows(BannerMesh(), flag.Material());
}

}  // namespace content::world
