/*
 * Makes the materials shared across the world and generates two meshes, the sea disc and the sky
 * dome. Both meshes are closed rings of points with colours stored at the vertices, which
 * JoinRings turns into triangles. The sea fades to Haze with distance and the sky fades to it
 * towards the horizon, so that one colour is what lets the two meet without a hard edge.
 */
#include "world/Looks.h"

#include <algorithm>
#include <cmath>

#include "math/Rotation.h"

namespace content::world {

namespace {
constexpr float Pi = 3.14159265f;

// Clamps t, so callers can pass unchecked ratios: below 0 the result is a, above 1 it is b.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return engine::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

constexpr engine::Color ShallowSea{0.36f, 0.78f, 0.82f, 1};
constexpr engine::Color DeepSea{0.10f, 0.42f, 0.62f, 1};
constexpr engine::Color Haze{0.98f, 0.90f, 0.78f, 1};
constexpr engine::Color Sky{0.45f, 0.74f, 0.95f, 1};
constexpr engine::Color Zenith{0.22f, 0.50f, 0.86f, 1};

// Triangles between rings of points, ring after ring, each ring closed.
void JoinRings(engine::Mesh& mesh, uint32_t rings, uint32_t segments) {
    // Needs (rings + 1) * segments points, already in ring order. The last segment joins back to
    // the first: with 4 segments, segment 3 of ring 0 gives a = 3, b = 0, c = 7, d = 4. Reversing
    // the corner order would turn the faces the other way.
    for (uint32_t ring = 0; ring < rings; ++ring) {
        for (uint32_t segment = 0; segment < segments; ++segment) {
            const uint32_t next = (segment + 1) % segments;
            const uint32_t a = ring * segments + segment, b = ring * segments + next;
            const uint32_t c = (ring + 1) * segments + segment, d = (ring + 1) * segments + next;
            mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
        }
    }
}
}  // namespace

Looks Looks::Make() {
    Looks looks;
    looks.model = engine::Material::Make("Model");
    looks.sea = engine::Material::Make("Sea", "Wave");
    looks.sea->SetColor("_Color", engine::Color::White());
    looks.sea->SetFloat("_Speed", 1.1f);
    looks.sea->SetFloat("_Frequency", 0.45f);
    looks.sea->SetFloat("_Amplitude", 0.22f);
    looks.sky = engine::Material::Make("Sky");
    looks.plot = engine::Material::Make("Plot");
    looks.plot->SetColor("_Color", {0.42f, 0.27f, 0.16f, 1});
    looks.cover = engine::Material::Make("Cover");
    looks.cover->SetColor("_MainColor", engine::Color::White());
    looks.cloud = engine::Material::Make("Cloud");
    // The alpha of 0 makes this colour fully transparent to begin with.
    looks.cloud->SetColor("_MainColor", {1, 1, 1, 0});
    looks.raft = engine::Material::Make("Raft");
    looks.raft->SetColor("_Color", {0.66f, 0.46f, 0.27f, 1});
    return looks;
}

std::shared_ptr<const engine::Mesh> SeaMesh(float radius) {
    auto mesh = std::make_shared<engine::Mesh>();
    constexpr int Rings = 48;
    constexpr int Segments = 96;
    // Ring r lies at radius * (r / Rings)^1.8: a metre or so apart near the ship.
    for (int ring = 0; ring <= Rings; ++ring) {
        const float t = static_cast<float>(ring) / Rings;
        // Halfway through the rings the distance is only 0.5^1.8 = 0.29 of the radius, so detail
        // gathers near the centre. Ring 0 is 96 points all at the centre, which lets JoinRings
        // treat it like the others.
        const float distance = radius * std::pow(t, 1.8f);
        const engine::Color water = Mix(ShallowSea, DeepSea, distance / 45.0f);
        // Haze begins at 70 and is complete at 230, so at 150 the mix is half haze. Nearer than 70
        // the ratio is negative and the water colour stays as it is.
        const engine::Color colour = Mix(water, Haze, (distance - 70.0f) / 160.0f);
        for (int segment = 0; segment < Segments; ++segment) {
            const float angle = 2 * Pi * static_cast<float>(segment) / Segments;
            const float x = std::cos(angle) * distance, z = std::sin(angle) * distance;
            // Broad light and dark patches, so the water reads as moving water.
            const float patch =
                1.0f + 0.12f * std::sin(x * 0.37f + z * 0.23f) * std::cos(z * 0.31f - x * 0.11f);
            mesh->positions.emplace_back(x, 0, z);
            mesh->normals.emplace_back(0, 1, 0);
            // The patch factor stays between 0.88 and 1.12 and leaves alpha alone.
            mesh->colors.push_back({colour.r * patch, colour.g * patch, colour.b * patch, 1});
        }
    }
    // Clockwise seen from above.
    JoinRings(*mesh, Rings, Segments);
    return mesh;
}

std::shared_ptr<const engine::Mesh> SkyDome(float radius) {
    auto mesh = std::make_shared<engine::Mesh>();
    constexpr int Rings = 16;
    constexpr int Segments = 32;
    // Facing the sun everywhere, the dome shows its colours as they are.
    const engine::Vec3 towardSun = -(engine::Euler(50, -30, 0) * engine::Axis::Forward);
    for (int ring = 0; ring <= Rings; ++ring) {
        // From a little below the horizon to the top.
        const float latitude = -0.15f + (Pi / 2 + 0.15f) * static_cast<float>(ring) / Rings;
        const float height = std::sin(latitude);
        // A height of 0.125 is halfway from Haze to Sky, and 0.625 halfway from Sky to Zenith.
        // Below the horizon the height is negative, and Mix holds the colour at Haze.
        const engine::Color colour =
            height < 0.25f ? Mix(Haze, Sky, height / 0.25f) : Mix(Sky, Zenith, (height - 0.25f) / 0.75f);
        for (int segment = 0; segment < Segments; ++segment) {
            const float angle = 2 * Pi * static_cast<float>(segment) / Segments;
            mesh->positions.emplace_back(std::cos(latitude) * std::cos(angle) * radius, height * radius,
                                         std::cos(latitude) * std::sin(angle) * radius);
            mesh->normals.push_back(towardSun);
            mesh->colors.push_back(colour);
        }
    }
    // Seen from inside: clockwise as the sea's is seen from above.
    JoinRings(*mesh, Rings, Segments);
    return mesh;
}

}  // namespace content::world
