// The lighthouse island, the sand bar and the room's tarp.

#include "models/Isles.h"

#include <cmath>

#include "kit/Palette.h"
#include "models/Models.h"

namespace shipwright {

namespace {
// Builds two islands and a room cover from literal coordinates, returning each as a finished
// shape. The islands share AddShore for their land, then stand their features at its top height,
// all inside one Place call that enlarges the whole by IslandScale. The numbers inside those calls
// are therefore unscaled, and changing a shore's height means moving what stands on it too. The
// tarp skips that scale because it is a unit piece, sized by whoever draws it.
constexpr float Pi = 3.14159265f;

// A flat round of land: a ring of rocks or sand lowered into the sea.
void AddShore(Shape& shape, float radius, float height, int sides, const Color& side, const Color& top,
              float wobble) {
    std::vector<Vec3> ring;
    for (int i = 0; i < sides; ++i) {
        const float a = 2 * Pi * static_cast<float>(i) / static_cast<float>(sides);
        // The sine varies the radius without random numbers, so each build gives the same outline.
        // With radius 3.6 and wobble 0.12, corner 0 stays at 3.6, corner 1 moves out to about
        // 3.79, and no corner leaves the range 3.17 to 4.03.
        const float r = radius * (1 + wobble * std::sin(static_cast<float>(i) * 2.7f));
        ring.emplace_back(std::sin(a) * r, height, std::cos(a) * r);
    }
    for (int i = 0; i < sides; ++i) {
        const Vec3& a = ring[static_cast<size_t>(i)];
        // The remainder joins the last corner back to the first and closes the ring.
        const Vec3& b = ring[static_cast<size_t>((i + 1) % sides)];
        // The foot is 15% wider than the top and lies 0.6 below the origin, so the sides slope
        // outwards and go on below y = 0.
        const Vec3 a0(a.x * 1.15f, -0.6f, a.z * 1.15f), b0(b.x * 1.15f, -0.6f, b.z * 1.15f);
        // The middle of the top edge serves as the outward direction, which works because the ring
        // is centred on the origin.
        shape.Face({a0, b0, b, a}, i % 2 ? side : Shade(side, -0.08f), (a + b) * 0.5f);
    }
    shape.Face(ring, top, {0, 1, 0});
}
}  // namespace

Shape BuildLighthouseIsland() {
    Shape shape;
    shape.Place(Scale(Vec3(IslandScale)), [&] {
        AddShore(shape, 3.6f, 0.7f, 9, Palette::RockDark, Palette::Grass, 0.12f);
        shape.Ball({2.9f, 0.4f, 1.9f}, {0.9f, 0.7f, 0.8f}, 6, 3, Palette::Rock);
        shape.Ball({-2.6f, 0.3f, -2.2f}, {0.8f, 0.55f, 0.7f}, 6, 3, Palette::RockDark);
        // The tower in red and white bands, the lamp room, the cap.
        const Vec3 base{-0.6f, 0.7f, 0.4f};
        const float band = 1.1f;
        for (int i = 0; i < 5; ++i) {
            // Each band ends at the radius where the next begins, so the taper has no steps: the
            // first runs from 1.0 to 0.92 and the fifth from 0.68 to 0.6.
            const float t0 = static_cast<float>(i) / 5, t1 = static_cast<float>(i + 1) / 5;
            shape.Cylinder(base + Vec3(0, band * static_cast<float>(i), 0), band, 1.0f - 0.4f * t0,
                           1.0f - 0.4f * t1, 10, i % 2 ? Palette::Red : Palette::Paper);
        }
        // Five bands of 1.1 on a base at 0.7 put the gallery at 6.2. The lamp room and cap are
        // offset from here by the heights of the parts beneath them, 0.15 and then 0.15 + 0.8.
        const Vec3 gallery = base + Vec3(0, band * 5, 0);
        shape.Cylinder(gallery, 0.15f, 0.95f, 0.95f, 10, Palette::Iron);
        shape.Cylinder(gallery + Vec3(0, 0.15f, 0), 0.8f, 0.5f, 0.5f, 8, Palette::Glow);
        shape.Cylinder(gallery + Vec3(0, 0.95f, 0), 0.7f, 0.65f, 0, 8, Palette::RedDark);
        // The keeper's hut.
        shape.Box({0.9f, 0.7f, -1.6f}, {2.3f, 1.7f, -0.4f}, Palette::Paper);
        // The roof overhangs the walls by 0.1 on each side.
        shape.Face({{0.8f, 1.7f, -1.7f}, {2.4f, 1.7f, -1.7f}, {2.4f, 2.3f, -1.0f}, {0.8f, 2.3f, -1.0f}},
                   Palette::RedDark, {0, 1, -1});
        shape.Face({{0.8f, 1.7f, -0.3f}, {2.4f, 1.7f, -0.3f}, {2.4f, 2.3f, -1.0f}, {0.8f, 2.3f, -1.0f}},
                   Palette::Red, {0, 1, 1});
        // The gable's peak is at 2.25, just under the ridge at 2.3, so it doesn't poke through the
        // roof.
        shape.Face({{0.9f, 1.7f, -1.6f}, {0.9f, 2.25f, -1.0f}, {0.9f, 1.7f, -0.4f}}, Palette::Paper,
                   {-1, 0, 0});
        shape.Face({{2.3f, 1.7f, -1.6f}, {2.3f, 2.25f, -1.0f}, {2.3f, 1.7f, -0.4f}}, Palette::Paper,
                   {1, 0, 0});
        shape.BoxAt({1.6f, 1.05f, -1.62f}, {0.4f, 0.7f, 0.05f}, Palette::WoodDark);
    });
    return shape;
}

Shape BuildSandbar() {
    Shape shape;
    shape.Place(Scale(Vec3(IslandScale)), [&] {
        AddShore(shape, 3.0f, 0.35f, 10, Palette::Sand, Palette::Sand, 0.2f);
        shape.Ball({0.6f, 0.35f, 0.2f}, {1.6f, 0.4f, 1.2f}, 8, 3, Shade(Palette::Sand, 0.05f));
        // One leaning palm.
        Vec3 at{0.3f, 0.6f, 0.0f};
        // Each piece of trunk starts where the last ended. The loop leaves the point at (1.3, 3.4,
        // 0.2), and the leaves below grow from there, so they follow any change to the trunk.
        for (int i = 0; i < 4; ++i) {
            const Vec3 next = at + Vec3(0.25f, 0.7f, 0.05f);
            shape.Rod(at, next, 0.14f, 0.12f, 5, i % 2 ? Palette::Wood : Palette::WoodLight);
            at = next;
        }
        for (int i = 0; i < 6; ++i) {
            const float a = 2 * Pi * static_cast<float>(i) / 6;
            const Vec3 out{std::sin(a), 0, std::cos(a)};
            // Swapping x and z with one sign changed gives a level direction at right angles to
            // the leaf, here 0.25 long. The two triangles of a leaf share the edge from crown to
            // tip and spread to either side of it.
            const Vec3 side = Vec3(out.z, 0, -out.x) * 0.25f;
            const Vec3 tip = at + out * 1.4f - Vec3(0, 0.5f, 0);
            const Color leaf = i % 2 ? Palette::Leaf : Palette::Grass;
            shape.Face({at, at + out * 0.7f + side + Vec3(0, 0.2f, 0), tip}, leaf, {0, 1, 0});
            shape.Face({at, at + out * 0.7f - side + Vec3(0, 0.2f, 0), tip}, Shade(leaf, -0.12f), {0, 1, 0});
        }
        // Driftwood and a washed-up crate.
        shape.Rod({-1.8f, 0.4f, 1.0f}, {-0.6f, 0.4f, 1.7f}, 0.12f, 0.09f, 5, Palette::WoodLight);
        shape.BoxAt({-1.5f, 0.6f, -1.2f}, {0.5f, 0.5f, 0.5f}, Palette::Wood);
    });
    return shape;
}

Shape BuildTarp() {
    Shape shape;
    const Color canvas = Palette::Sail, shade = Palette::SailShade, rope = Palette::Rope;
    const float h = 1.0f, ridge = 1.35f;
    // Four walls, a little wider at the foot where the canvas is tied down.
    const Vec3 a0{-0.52f, 0, -0.52f}, b0{0.52f, 0, -0.52f}, c0{0.52f, 0, 0.52f}, d0{-0.52f, 0, 0.52f};
    const Vec3 a1{-0.5f, h, -0.5f}, b1{0.5f, h, -0.5f}, c1{0.5f, h, 0.5f}, d1{-0.5f, h, 0.5f};
    shape.Face({a0, b0, b1, a1}, canvas, {0, 0, -1});
    shape.Face({c0, d0, d1, c1}, shade, {0, 0, 1});
    shape.Face({b0, c0, c1, b1}, shade, {1, 0, 0});
    shape.Face({d0, a0, a1, d1}, canvas, {-1, 0, 0});
    // A ridged roof along X, its gables closed.
    const Vec3 r0{-0.5f, ridge, 0}, r1{0.5f, ridge, 0};
    shape.Face({a1, b1, r1, r0}, Shade(canvas, 0.04f), {0, 1, -1});
    shape.Face({c1, d1, r0, r1}, shade, {0, 1, 1});
    shape.Face({a1, r0, d1}, canvas, {-1, 0, 0});
    shape.Face({b1, c1, r1}, shade, {1, 0, 0});
    // Ropes over the roof and round the foot.
    for (float x : {-0.25f, 0.25f}) {
        // The ropes are centred at 0.53 and 0.02 thick, so their inner side is at 0.52, level with
        // the widest part of the wall at its foot. Any closer and the sloping canvas would cover
        // their lower ends.
        shape.BoxAt({x, h * 0.5f, -0.53f}, {0.05f, h, 0.02f}, rope);
        shape.BoxAt({x, h * 0.5f, 0.53f}, {0.05f, h, 0.02f}, rope);
    }
    // Set 0.005 further out than the upright ropes, so the two don't share a surface where they
    // cross.
    shape.BoxAt({0, 0.06f, -0.535f}, {1.06f, 0.08f, 0.02f}, rope);
    shape.BoxAt({0, 0.06f, 0.535f}, {1.06f, 0.08f, 0.02f}, rope);
    return shape;
}

}  // namespace shipwright
