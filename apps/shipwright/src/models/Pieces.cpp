/*
 * Assembles small props out of the basic solids and faces of Shape, adding them to the shape the
 * caller passes in. Sizes are mostly fractions of one given height or radius, so a prop keeps its
 * proportions when resized, though a few thin offsets and thicknesses are fixed. Parts are stacked
 * by hand: where one ends, the next begins or slightly overlaps, so a changed fraction usually
 * needs its neighbours changed too. Details on a surface stand a little in front of it, because
 * two faces in the same plane would flicker. The cannon and the coins are modelled round their own
 * origin and moved into position with Place.
 */
#include "models/Pieces.h"

#include <cmath>

#include "kit/Palette.h"

namespace shipwright {

void AddBarrel(Shape& shape, const Vec3& base, float height, const Color& wood) {
    // The radius at the waist: a barrel 0.7 high is about 0.48 across there and narrows to 82% of
    // that at both ends.
    const float r = height * 0.34f;
    const int sides = 8;
    // Staves bulge: two frusta meeting at the waist, iron hoops near each end.
    shape.Cylinder(base, height * 0.5f, r * 0.82f, r, sides, wood);
    shape.Cylinder(base + Vec3(0, height * 0.5f, 0), height * 0.5f, r, r * 0.82f, sides, wood);
    // At this height the staves are 0.86 to 0.89 of r, so a hoop of 0.9 to 0.93 stands just
    // outside them. The upper hoop mirrors it, and both must grow if the staves bulge more.
    shape.Cylinder(base + Vec3(0, height * 0.12f, 0), height * 0.08f, r * 0.9f, r * 0.93f, sides,
                   Palette::Iron);
    shape.Cylinder(base + Vec3(0, height * 0.80f, 0), height * 0.08f, r * 0.93f, r * 0.9f, sides,
                   Palette::Iron);
    // The lid starts 0.005 below the top and ends 0.005 above it, which keeps it clear of the
    // barrel's own end cap.
    shape.Cylinder(base + Vec3(0, height - 0.005f, 0), 0.01f, r * 0.7f, r * 0.7f, sides, Shade(wood, 0.25f));
}

void AddCrate(Shape& shape, const Vec3& base, const Vec3& size, const Color& wood) {
    const Vec3 half = size * 0.5f;
    shape.Box(base + Vec3(-half.x, 0, -half.z), base + Vec3(half.x, size.y, half.z), wood);
    // Edge boards a touch proud of the faces.
    const Color edge = Shade(wood, -0.3f);
    // The smaller of width and height sets the board width, so boards on a long, low crate don't
    // fill its front. A crate of 0.6 gets boards of 0.072.
    const float t = std::min(size.x, size.y) * 0.12f;
    const float p = 0.012f;
    {
        // Only the -Z face gets boards. They begin 0.012 in front of it and reach back by a fifth
        // of their width, which for a 0.6 crate ends inside the box and leaves no gap.
        const float z = -half.z - p;
        shape.Box(base + Vec3(-half.x, 0, z), base + Vec3(half.x, t, z + t * 0.2f), edge);
        shape.Box(base + Vec3(-half.x, size.y - t, z), base + Vec3(half.x, size.y, z + t * 0.2f), edge);
        shape.Box(base + Vec3(-half.x, 0, z), base + Vec3(-half.x + t, size.y, z + t * 0.2f), edge);
        shape.Box(base + Vec3(half.x - t, 0, z), base + Vec3(half.x, size.y, z + t * 0.2f), edge);
        // A brace across the front, corner to corner.
        shape.Rod(base + Vec3(-half.x + t, t, z - p), base + Vec3(half.x - t, size.y - t, z - p), t * 0.45f,
                  t * 0.45f, 4, edge);
    }
}

void AddLantern(Shape& shape, const Vec3& base, float height) {
    const float w = height * 0.45f;
    shape.BoxAt(base + Vec3(0, height * 0.06f, 0), {w, height * 0.12f, w}, Palette::Iron);
    // The glass fills 0.12 to 0.78 of the height, exactly between the iron foot and the cap.
    shape.BoxAt(base + Vec3(0, height * 0.45f, 0), {w * 0.8f, height * 0.66f, w * 0.8f}, Palette::Glow);
    // The cage: an iron post at each corner of the glass.
    for (float x : {-w * 0.4f, w * 0.4f}) {
        for (float z : {-w * 0.4f, w * 0.4f}) {
            // The posts are 0.02 of the height longer than the glass, so they run slightly into
            // the foot and the cap.
            shape.BoxAt(base + Vec3(x, height * 0.45f, z), {w * 0.14f, height * 0.68f, w * 0.14f},
                        Palette::Iron);
        }
    }
    shape.Cylinder(base + Vec3(0, height * 0.78f, 0), height * 0.18f, w * 0.62f, 0, 4, Palette::Iron);
    shape.Ring(base + Vec3(0, height * 1.0f, 0), height * 0.1f, height * 0.03f, 6, 3, Palette::Iron);
}

void AddCannon(Shape& shape, const Vec3& base, float scale, const Color& metal) {
    // The scale is applied first and the move second, so base itself is not scaled and the gun's
    // origin lands on it.
    shape.Place(Move(base) * Scale(Vec3(scale)), [&] {
        const Color wood = Palette::WoodDark;
        // Carriage: two cheeks on an axle box, four wheels.
        shape.Box({-0.22f, 0.08f, -0.35f}, {0.22f, 0.28f, 0.35f}, wood);
        shape.Box({-0.2f, 0.28f, -0.3f}, {-0.12f, 0.46f, 0.3f}, Palette::Wood);
        shape.Box({0.12f, 0.28f, -0.3f}, {0.2f, 0.46f, 0.3f}, Palette::Wood);
        for (float x : {-0.25f, 0.25f}) {
            for (float z : {-0.25f, 0.25f}) {
                // The sign pushes the wheel's outer side away from the carriage on both sides, to
                // 0.29 or -0.29. The axle height equals the wheel radius, so the wheels touch the
                // ground at y = 0.
                shape.Rod({x - 0.04f * (x > 0 ? -1.0f : 1.0f), 0.11f, z}, {x, 0.11f, z}, 0.11f, 0.11f, 6,
                          Palette::WoodDark);
            }
        }
        // Barrel: breech knob, body tapering to a flared muzzle pointing -Z.
        shape.Ball({0, 0.46f, 0.42f}, {0.08f, 0.08f, 0.08f}, 5, 2, metal);
        shape.Rod({0, 0.46f, 0.36f}, {0, 0.46f, -0.45f}, 0.17f, 0.12f, 7, metal);
        shape.Rod({0, 0.46f, -0.45f}, {0, 0.46f, -0.6f}, 0.15f, 0.15f, 7, Shade(metal, -0.2f));
        // A dark disc just past the muzzle stands for the bore, so no hole has to be modelled.
        shape.Rod({0, 0.46f, -0.6f}, {0, 0.46f, -0.61f}, 0.09f, 0.09f, 7, Palette::Ink);
    });
}

void AddFlag(Shape& shape, const Vec3& base, float height, const Color& cloth) {
    shape.Rod(base, base + Vec3(0, height, 0), 0.035f, 0.025f, 5, Palette::WoodDark);
    shape.Ball(base + Vec3(0, height + 0.03f, 0), Vec3(0.06f), 4, 2, Palette::Gold);
    const float w = height * 0.5f;
    const float h = height * 0.3f;
    const Vec3 top = base + Vec3(0.02f, height - 0.04f, 0);
    // Two waves along the fly.
    const int columns = 4;
    for (int i = 0; i < columns; ++i) {
        const float u0 = static_cast<float>(i) / columns;
        const float u1 = static_cast<float>(i + 1) / columns;
        // The swing is multiplied by u, so it is zero at the pole and the cloth stays attached.
        // For a flag 1.4 high it is about 0.028 a quarter of the way along and -0.084 at three
        // quarters.
        auto wave = [&](float u) { return std::sin(u * 6.2f) * 0.08f * u * height; };
        const Vec3 a = top + Vec3(u0 * w, -u0 * 0.05f, wave(u0));
        const Vec3 b = top + Vec3(u1 * w, -u1 * 0.05f, wave(u1));
        const Color c = i % 2 == 0 ? cloth : Shade(cloth, -0.08f);
        // A face shows on one side only, so each strip is added twice with opposite directions,
        // the second a little darker.
        shape.Face({a, b, b - Vec3(0, h, 0), a - Vec3(0, h, 0)}, c, {0, 0, -1});
        shape.Face({a, b, b - Vec3(0, h, 0), a - Vec3(0, h, 0)}, Shade(c, -0.05f), {0, 0, 1});
    }
}

void AddRopeCoil(Shape& shape, const Vec3& base, float radius) {
    // Laid flat on the deck, turn inside turn, the last one on top.
    const float tube = radius * 0.13f;
    for (int turn = 0; turn < 3; ++turn) {
        // Subtracting the tube keeps the outermost turn within radius. Each turn then moves in by
        // 2.1 tubes, slightly more than the rope's thickness, so turns lie side by side without
        // touching. A radius of 0.32 gives rings of about 0.278, 0.191 and 0.104.
        const float r = radius - tube - static_cast<float>(turn) * tube * 2.1f;
        shape.Ring(base + Vec3(0, tube, 0), r, tube, 12, 4,
                   turn % 2 == 0 ? Palette::Rope : Shade(Palette::Rope, -0.12f));
    }
    // The lower turns reach up to 2 tubes and this one reaches down to 1.6, so it settles between
    // them instead of floating.
    shape.Ring(base + Vec3(0, tube * 2.6f, 0), radius * 0.55f, tube, 10, 4, Shade(Palette::Rope, 0.1f));
}

void AddSack(Shape& shape, const Vec3& base, float height) {
    const Color cloth = Hex(0xD8C08C);
    // The body reaches 0.02 of the height below base, so the sack looks settled on the floor.
    shape.Ball(base + Vec3(0, height * 0.4f, 0), Vec3(height * 0.42f, height * 0.42f, height * 0.38f), 7, 4,
               cloth);
    shape.Cylinder(base + Vec3(0, height * 0.72f, 0), height * 0.2f, height * 0.12f, height * 0.18f, 6,
                   Shade(cloth, -0.1f));
    shape.Cylinder(base + Vec3(0, height * 0.74f, 0), height * 0.05f, height * 0.14f, height * 0.14f, 6,
                   Palette::Rope);
}

void AddHut(Shape& shape, const Vec3& base, const Vec3& size, const HutStyle& style) {
    const Vec3 half = size * 0.5f;
    // The height given is that of the whole hut up to the ridge line: with a height of 2, the
    // walls end at 1.24 and the roof takes the rest.
    const float wall = size.y * 0.62f;
    // Walls, a darker plinth and corner posts in the trim colour.
    shape.Box(base + Vec3(-half.x, 0, -half.z), base + Vec3(half.x, wall, half.z), style.wall);
    shape.Box(base + Vec3(-half.x - 0.02f, 0, -half.z - 0.02f),
              base + Vec3(half.x + 0.02f, 0.08f, half.z + 0.02f), Shade(style.trim, -0.2f));
    for (float x : {-half.x, half.x}) {
        for (float z : {-half.z, half.z}) {
            shape.BoxAt(base + Vec3(x, wall * 0.5f, z), {0.09f, wall, 0.09f}, style.trim);
        }
    }
    // Gable roof along X with eaves.
    const float eave = 0.12f;
    const Vec3 l0 = base + Vec3(-half.x - eave, wall, -half.z - eave);
    const Vec3 l1 = base + Vec3(half.x + eave, wall, -half.z - eave);
    const Vec3 r0 = base + Vec3(-half.x - eave, wall, half.z + eave);
    const Vec3 r1 = base + Vec3(half.x + eave, wall, half.z + eave);
    const Vec3 ridge0 = base + Vec3(-half.x - eave, size.y, 0);
    const Vec3 ridge1 = base + Vec3(half.x + eave, size.y, 0);
    shape.Face({l0, l1, ridge1, ridge0}, style.roof, {0, 0.6f, -1});
    shape.Face({r0, r1, ridge1, ridge0}, Shade(style.roof, -0.05f), {0, 0.6f, 1});
    // The same slopes again, facing down and darker, because the eaves are seen from below and the
    // upper faces don't show from there.
    shape.Face({l0, l1, ridge1, ridge0}, Shade(style.roof, -0.3f), {0, -0.6f, 1});
    shape.Face({r0, r1, ridge1, ridge0}, Shade(style.roof, -0.3f), {0, -0.6f, -1});
    // Gable ends, flush with the roof's ends so the eaves close.
    for (float x : {-half.x - eave, half.x + eave}) {
        // The sign of x turns each end outwards, so one loop serves both.
        shape.Face({base + Vec3(x, wall, -half.z - eave), base + Vec3(x, wall, half.z + eave),
                    base + Vec3(x, size.y, 0)},
                   style.wall, {x, 0, 0});
    }
    shape.BoxAt(base + Vec3(0, size.y, 0), {size.x + 2 * eave + 0.04f, 0.07f, 0.09f}, style.trim);
    // Door and windows on the front (-Z).
    const float front = -half.z - 0.015f;
    const float doorWidth = std::min(0.42f, size.x * 0.28f);
    // With windows the door moves towards -X to make room for them; without, it stands in the
    // middle.
    const float doorX = style.windows > 0 ? -half.x * 0.45f : 0.0f;
    shape.Box(base + Vec3(doorX - doorWidth * 0.5f, 0.05f, front),
              base + Vec3(doorX + doorWidth * 0.5f, wall * 0.78f, front + 0.01f), Palette::WoodDark);
    shape.BoxAt(base + Vec3(doorX + doorWidth * 0.3f, wall * 0.4f, front - 0.01f), {0.05f, 0.05f, 0.02f},
                Palette::Gold);
    for (int i = 0; i < style.windows; ++i) {
        const float span = half.x * 0.9f;
        // One window is handled apart because the spacing divides by the count less one. With a
        // half width of 1, two windows stand at -0.05 and 0.805, and a third would go between them
        // at about 0.38.
        const float x = style.windows == 1
                            ? half.x * 0.4f
                            : -half.x * 0.05f + span * static_cast<float>(i) /
                                                    static_cast<float>(style.windows - 1) * 0.95f;
        const float ww = 0.26f;
        shape.Box(base + Vec3(x - ww * 0.5f - 0.04f, wall * 0.42f - 0.04f, front - 0.005f),
                  base + Vec3(x + ww * 0.5f + 0.04f, wall * 0.74f + 0.04f, front + 0.01f), style.trim);
        // The pane's front is 0.007 ahead of the trim board's, so the board shows only as a border
        // 0.04 wide.
        shape.Box(base + Vec3(x - ww * 0.5f, wall * 0.42f, front - 0.012f),
                  base + Vec3(x + ww * 0.5f, wall * 0.74f, front), Palette::Glow);
    }
}

void AddCoins(Shape& shape, const Vec3& base, float radius, int coins) {
    // A rounded heap (its lower half under the floor) with coins lying on its slopes.
    shape.Ball(base, {radius, radius * 0.5f, radius}, 9, 4, Palette::Gold);
    for (int i = 0; i < coins; ++i) {
        const float angle = static_cast<float>(i) * 2.4f;
        // The remainder runs 0, 2, 4, 1, 3 and repeats, so neighbouring coins in the sequence lie
        // at different distances, from 0.15 to 0.65 of the radius. The fixed turn of 2.4 radians
        // spreads them round the heap, and the layout is the same on each build.
        const float reach = radius * (0.15f + 0.5f * static_cast<float>((i * 7) % 5) / 4.0f);
        // The height of the heap's surface at that distance, from the equation of an ellipsoid
        // half as high as it is wide. At 0.65 of the radius it gives about 0.38 of the radius. The
        // heap's 0.5 must change together with this one, or the coins float or sink.
        const float lift = radius * 0.5f * std::sqrt(std::max(0.0f, 1 - (reach / radius) * (reach / radius)));
        const Vec3 at = base + Vec3(std::cos(angle) * reach, lift, std::sin(angle) * reach);
        const float tilt = 40.0f * reach / radius;
        // Read from the right: the coin tilts about its own centre, turns to its heading and only
        // then moves out. The factor 57.3 converts radians to the degrees TurnY takes.
        shape.Place(Move(at) * TurnY(-angle * 57.3f) * TurnZ(tilt), [&] {
            // The coin starts 0.03 of the radius below the surface and ends 0.02 above it, so it
            // looks partly buried.
            shape.Cylinder({0, -radius * 0.03f, 0}, radius * 0.05f, radius * 0.17f, radius * 0.17f, 7,
                           i % 2 ? Hex(0xFFE27A) : Palette::GoldDark);
        });
    }
}

}  // namespace shipwright
