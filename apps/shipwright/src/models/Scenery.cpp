// Islands, the sailor, treasure, the markers of the world and the cloud that
// covers a morphing ship.

#include <cmath>

#include "kit/Palette.h"
#include "models/Models.h"
#include "models/Pieces.h"

namespace shipwright {

namespace {

// Builds the world's props and islands from primitives, each as a new Shape returned by value. The
// two islands share AddMound for the ground, which takes its uneven outline from Wobble, and then
// place trees, rocks or a lighthouse at heights chosen by hand to fit that ground. Nothing random
// or stored is involved, so a given seed yields the same island each time. Changing a mound's
// rings means checking the heights of whatever stands on it.
constexpr float Pi = 3.14159265f;

// A fixed wobble in -1..1 for point i of a ring, so outlines look hand-made
// and come out the same on every run.
float Wobble(int i, int seed) {
    const uint32_t h = static_cast<uint32_t>(i) * 73856093u ^ static_cast<uint32_t>(seed) * 19349663u;
    // Takes the upper 16 bits of the product: 0 maps to -1 and 65535 to 1.
    return static_cast<float>((h * 2654435761u) >> 16 & 0xFFFF) / 32767.5f - 1.0f;
}

// A lumpy mound: rings of points rising to a peak, each ring its own colour.
void AddMound(Shape& shape, const Vec3& base, const std::vector<std::pair<float, float>>& rings, int sides,
              const std::vector<Color>& colors, int seed) {
    std::vector<Section> sections;
    for (size_t r = 0; r < rings.size(); ++r) {
        Section section;
        // Runs one step past the last side, and i % sides makes that extra point equal to the
        // first, wobble included, so the skin closes without a crack.
        for (int i = 0; i <= sides; ++i) {
            const float a = 2 * Pi * static_cast<float>(i % sides) / static_cast<float>(sides);
            // The wobble moves a radius by up to 12 percent, so 6.0 becomes 5.28 to 6.72. Adding
            // 31 for each ring gives the rings different outlines; with more than 31 sides they
            // would begin to share values.
            const float radius =
                rings[r].first * (1 + 0.12f * Wobble(i % sides + static_cast<int>(r) * 31, seed));
            section.points.push_back(base +
                                     Vec3(std::sin(a) * radius, rings[r].second, std::cos(a) * radius));
        }
        sections.push_back(section);
    }
    // Lofted ring by ring: transpose so that each "section" is one spoke.
    std::vector<Section> spokes(static_cast<size_t>(sides) + 1);
    for (size_t i = 0; i <= static_cast<size_t>(sides); ++i) {
        for (const Section& ring : sections) {
            spokes[i].points.push_back(ring.points[i]);
        }
    }
    // The callback ignores its argument and returns one fixed point inside the mound, on its axis
    // at 0.3 of the full height.
    shape.Loft(spokes, colors, [&](float) { return base + Vec3(0, rings.back().second * 0.3f, 0); });
    std::vector<Vec3> top;
    // Stops before the repeated closing point, which would give the cap an edge of no length.
    for (int i = 0; i < sides; ++i) {
        top.push_back(sections.back().points[static_cast<size_t>(i)]);
    }
    shape.Face(top, colors.back(), {0, 1, 0});
}

// Works upwards: the trunk loop leaves its end point in at, and the leaves and coconuts hang from
// there. A negative lean bends the palm towards -X.
void AddPalm(Shape& shape, const Vec3& base, float height, float lean) {
    // A bent trunk of stacked segments, a crown of drooping leaves.
    Vec3 at = base;
    const int segments = 5;
    for (int i = 0; i < segments; ++i) {
        const float t = static_cast<float>(i + 1) / segments;
        // The height grows evenly but the lean with the square of t, which makes the curve. With
        // height 3.2 and lean 1, the first joint is 0.04 aside at 0.64 up and the top is 1 aside
        // at 3.2.
        const Vec3 next = base + Vec3(lean * t * t, height * t, 0);
        shape.Rod(at, next, 0.13f - 0.012f * static_cast<float>(i), 0.12f - 0.012f * static_cast<float>(i), 5,
                  i % 2 ? Palette::Wood : Palette::WoodLight);
        at = next;
    }
    const int leaves = 6;
    for (int i = 0; i < leaves; ++i) {
        const float a = 2 * Pi * static_cast<float>(i) / leaves + 0.3f;
        const Vec3 out{std::sin(a), 0, std::cos(a)};
        // Perpendicular to out in the ground plane, so mid + side and mid - side are the two edges
        // of the leaf.
        const Vec3 side = Vec3(out.z, 0, -out.x) * 0.22f;
        const Vec3 mid = at + out * 0.7f + Vec3(0, 0.15f, 0);
        const Vec3 tip = at + out * 1.3f - Vec3(0, 0.45f, 0);
        const Color leaf = i % 2 ? Palette::Leaf : Palette::Grass;
        shape.Face({at, mid + side, tip}, leaf, Vec3(0, 1, 0) + side);
        shape.Face({at, mid - side, tip}, Shade(leaf, -0.1f), Vec3(0, 1, 0) - side);
        // The same two triangles again with their normals down and a darker tone, so the leaf also
        // has an underside when seen from below.
        shape.Face({at, mid + side, tip}, Shade(leaf, -0.25f), Vec3(0, -1, 0));
        shape.Face({at, mid - side, tip}, Shade(leaf, -0.25f), Vec3(0, -1, 0));
    }
    shape.Ball(at + Vec3(0.1f, -0.12f, 0.05f), Vec3(0.12f), 5, 3, Palette::WoodDark);  // coconuts
    shape.Ball(at + Vec3(-0.08f, -0.14f, -0.06f), Vec3(0.11f), 5, 3, Palette::WoodDark);
}

}  // namespace

Shape BuildPalmIsland() {
    Shape shape;
    shape.Place(Scale(Vec3(IslandScale)), [&] {
        // Five rings leave four bands between them, matched by four colours. The base at -0.4 puts
        // the lowest ring below y = 0.
        AddMound(shape, {0, -0.4f, 0}, {{6.0f, 0}, {5.2f, 0.6f}, {3.6f, 1.0f}, {2.2f, 1.5f}, {0.9f, 1.8f}},
                 12, {Palette::Sand, Palette::Sand, Palette::Grass, Palette::Leaf}, 1);
        // The mound's flat top is at -0.4 + 1.8 = 1.4, so this trunk starts 0.1 inside the ground
        // and the uneven surface leaves no gap at its foot.
        AddPalm(shape, {-0.4f, 1.3f, 0.3f}, 3.2f, 1.0f);
        AddPalm(shape, {1.2f, 1.0f, -0.8f}, 2.6f, 0.8f);
        AddPalm(shape, {-1.8f, 0.9f, -1.2f}, 2.4f, -0.8f);
        shape.Ball({3.6f, 0.1f, -3.2f}, {0.6f, 0.45f, 0.5f}, 6, 3, Palette::Rock);
        shape.Ball({-4.3f, 0.0f, -2.3f}, {0.45f, 0.3f, 0.4f}, 6, 3, Palette::RockDark);
        AddBarrel(shape, {2.4f, 0.7f, -2.9f}, 0.6f, Palette::Wood);
    });
    return shape;
}

Shape BuildRockIsland() {
    Shape shape;
    shape.Place(Scale(Vec3(IslandScale)), [&] {
        // The summit is at -0.6 + 4.0 = 3.4, the height the lighthouse starts from; the two have
        // to change together.
        AddMound(shape, {0, -0.6f, 0}, {{4.5f, 0}, {3.8f, 0.5f}, {3.0f, 2.0f}, {2.0f, 3.4f}, {1.2f, 4.0f}},
                 10, {Palette::Sand, Palette::Rock, Palette::RockDark, Palette::Grass}, 7);
        // A little lighthouse on the top.
        const Vec3 top{0, 3.4f, 0};
        shape.Cylinder(top, 1.6f, 0.45f, 0.32f, 8, Palette::Paper);
        shape.Cylinder(top + Vec3(0, 0.5f, 0), 0.3f, 0.41f, 0.38f, 8, Palette::Red);
        // The lamp room starts where the tower ends, 1.6 up, and the roof where the lamp ends, at
        // 1.6 + 0.45 = 2.05.
        shape.Cylinder(top + Vec3(0, 1.6f, 0), 0.45f, 0.28f, 0.28f, 6, Palette::Glow);
        shape.Cylinder(top + Vec3(0, 2.05f, 0), 0.4f, 0.38f, 0, 6, Palette::Red);
        shape.Ball({2.8f, 0.2f, -2.6f}, {0.7f, 0.5f, 0.6f}, 6, 3, Palette::RockDark);
    });
    return shape;
}

Shape BuildSailor() {
    Shape shape;
    shape.Place(Scale(Vec3(1.36f)), [&] {
        // A stout little sailor: boots, trousers, a striped shirt, a round head
        // with a red bandana, arms at the sides: 1.1 units, drawn 1.5 m tall.
        for (float x : {-0.09f, 0.09f}) {
            shape.BoxAt({x, 0.05f, -0.03f}, {0.13f, 0.1f, 0.2f}, Palette::Ink);
            shape.BoxAt({x, 0.25f, 0}, {0.13f, 0.3f, 0.14f}, Hex(0x3A5A8A));
        }
        const Color stripes[] = {Palette::Paper, Hex(0x2A5C9A)};
        // Four bands of 0.09 reach from 0.4 to 0.76. The upper radius of a band equals the lower
        // radius of the next, 0.19 for the first pair, so the shirt tapers without steps.
        for (int i = 0; i < 4; ++i) {
            const float y = 0.4f + 0.09f * static_cast<float>(i);
            shape.Cylinder({0, y, 0}, 0.09f, 0.2f - 0.01f * static_cast<float>(i),
                           0.19f - 0.01f * static_cast<float>(i), 8, stripes[i % 2]);
        }
        shape.Cylinder({0, 0.39f, 0}, 0.05f, 0.205f, 0.205f, 8, Palette::WoodDark);  // belt
        shape.BoxAt({0, 0.415f, -0.2f}, {0.07f, 0.06f, 0.03f}, Palette::Gold);
        for (float x : {-0.23f, 0.23f}) {
            // Multiplying x by 1.1 moves the hand outwards on either side, as the sign of x is
            // kept.
            shape.Rod({x, 0.72f, 0}, {x * 1.1f, 0.45f, -0.03f}, 0.06f, 0.055f, 5, Palette::Paper);
            shape.Ball({x * 1.1f, 0.42f, -0.03f}, Vec3(0.06f), 5, 3, Palette::Skin);
        }
        shape.Ball({0, 0.88f, 0}, {0.2f, 0.19f, 0.2f}, 8, 5, Palette::Skin);
        // Slightly wider than the head, 0.21 against 0.2, so the cloth covers the skin and the two
        // do not cut through each other.
        shape.Ball({0, 0.96f, 0}, {0.21f, 0.13f, 0.21f}, 8, 3, Palette::Red);   // bandana
        shape.BoxAt({0.1f, 0.96f, 0.2f}, {0.12f, 0.06f, 0.06f}, Palette::Red);  // its knot
        // The face looks at -Z, towards the camera.
        for (float x : {-0.07f, 0.07f}) {
            shape.BoxAt({x, 0.9f, -0.19f}, {0.04f, 0.05f, 0.02f}, Palette::Ink);
        }
        shape.BoxAt({0, 0.84f, -0.2f}, {0.05f, 0.04f, 0.03f}, Shade(Palette::Skin, -0.15f));  // nose
    });
    return shape;
}

Shape BuildChest() {
    Shape shape;
    const Vec3 size{0.8f, 0.42f, 0.5f};
    shape.Box({-size.x * 0.5f, 0, -size.z * 0.5f}, {size.x * 0.5f, size.y, size.z * 0.5f}, Palette::Wood);
    // A rounded lid: half a cylinder along X.
    shape.Place(Move({size.x * 0.5f, size.y, 0}) * TurnZ(90), [&] {
        const int sides = 6;
        for (int i = 0; i < sides / 2; ++i) {
            const float a0 = Pi * static_cast<float>(i) / (sides / 2.0f);
            const float a1 = Pi * static_cast<float>(i + 1) / (sides / 2.0f);
            const float r = size.z * 0.5f;
            const Vec3 p0{std::sin(a0) * r, 0, std::cos(a0) * r};
            const Vec3 p1{std::sin(a1) * r, 0, std::cos(a1) * r};
            const Vec3 mid = (p0 + p1) * 0.5f;
            // The strip's middle, measured from the lid's axis, serves as its outward direction.
            shape.Face({p0, p1, p1 + Vec3(0, size.x, 0), p0 + Vec3(0, size.x, 0)}, Palette::WoodLight, mid);
        }
    });
    for (float x : {-size.x * 0.5f, size.x * 0.5f}) {
        std::vector<Vec3> end;
        // The three steps of 60 degrees match the lid's sides / 2 strips, so the end caps meet
        // them edge to edge. A finer lid needs the same number here.
        for (int i = 0; i <= 3; ++i) {
            const float a = Pi * static_cast<float>(i) / 3.0f;
            end.push_back({x, size.y + std::sin(a) * size.z * 0.5f, std::cos(a) * size.z * 0.5f});
        }
        shape.Face(end, Palette::WoodLight, {x, 0, 0});
    }
    // Gold bands and a lock plate on the front.
    for (float x : {-0.28f, 0.28f}) {
        shape.BoxAt({x, size.y * 0.5f, 0}, {0.07f, size.y + 0.02f, size.z + 0.02f}, Palette::Gold);
        shape.Place(Move({x, size.y, 0}), [&] {
            // A short, thick rod along X works as a hoop over the lid. Its radius is 0.02 more
            // than the lid's, so the gold stays outside the wood.
            shape.Rod({-0.035f, 0, 0}, {0.035f, 0, 0}, size.z * 0.5f + 0.02f, size.z * 0.5f + 0.02f, 6,
                      Palette::Gold);
        });
    }
    shape.BoxAt({0, size.y - 0.02f, -size.z * 0.5f - 0.02f}, {0.14f, 0.16f, 0.04f}, Palette::GoldDark);
    shape.BoxAt({0, size.y - 0.05f, -size.z * 0.5f - 0.045f}, {0.04f, 0.05f, 0.02f}, Palette::Ink);
    return shape;
}

Shape BuildMoneyPile() {
    Shape shape;
    AddCoins(shape, {0, 0, 0}, 0.55f, 10);
    return shape;
}

Shape BuildSelectionRing() {
    Shape shape;
    // The radius is one unit, so scaling the model by a number gives a ring of that radius.
    shape.Ring({0, 0.05f, 0}, 1.0f, 0.1f, 20, 4, Palette::Gold);
    return shape;
}

Shape BuildLock() {
    Shape shape;
    // A padlock facing -Z: body, shackle arch, keyhole.
    shape.BoxAt({0, 0.22f, 0}, {0.5f, 0.4f, 0.18f}, Palette::Gold);
    shape.BoxAt({0, 0.22f, 0}, {0.52f, 0.06f, 0.2f}, Palette::GoldDark);
    const int steps = 6;
    // Six steps of 30 degrees from the right foot over to the left. Both feet are at 0.42, the top
    // of the body: 0.22 + 0.2.
    for (int i = 0; i < steps; ++i) {
        const float a0 = Pi * static_cast<float>(i) / steps;
        const float a1 = Pi * static_cast<float>(i + 1) / steps;
        const float r = 0.16f;
        shape.Rod({std::cos(a0) * r, 0.42f + std::sin(a0) * r, 0},
                  {std::cos(a1) * r, 0.42f + std::sin(a1) * r, 0}, 0.04f, 0.04f, 5, Palette::Steel);
    }
    shape.Cylinder({0, 0.22f, -0.1f}, 0.02f, 0.05f, 0.05f, 6, Palette::Ink);
    shape.BoxAt({0, 0.15f, -0.1f}, {0.035f, 0.1f, 0.02f}, Palette::Ink);
    return shape;
}

Shape BuildCloud() {
    Shape shape;
    const Vec3 puffs[] = {{0, 0.9f, 0},       {1.1f, 0.7f, 0.2f},  {-1.1f, 0.65f, -0.1f},
                          {0.5f, 1.4f, 0.1f}, {-0.5f, 1.3f, 0.3f}, {0.1f, 0.6f, -0.7f}};
    // Runs parallel to puffs, one radius for each centre. The loop's bound of 6 has to change
    // together with both arrays.
    const float sizes[] = {1.0f, 0.8f, 0.75f, 0.7f, 0.65f, 0.6f};
    for (size_t i = 0; i < 6; ++i) {
        // The larger puffs reach down to about -0.1, for example 0.9 - 1.0, so the cloud also
        // covers the ground line.
        shape.Ball(puffs[i], Vec3(sizes[i]), 8, 5, i % 2 ? Palette::Cloud : Hex(0xF2F6FA));
    }
    return shape;
}

}  // namespace shipwright
