// The loading screen: the game's name as a picture, its icon and a sea to
// stand them on.

#include <cmath>

#include "painter/Lettering.h"
#include "painter/Look.h"
#include "painter/Picture.h"

namespace painter {

namespace {

using namespace look;

void Title(Canvas& canvas, Supplies& supplies) {
    // The reach of 24 has to exceed the largest growth below, which is 12. The centre is the
    // middle of the 1024 by 300 picture.
    const Shape letters = Lettering(*supplies.titleFace, "Galleon", 200, {512, 150}, 24);
    canvas.Shadow(Grow(letters, 10), {0, 12}, 10, WithAlpha(Hex("#0A1A2A"), 0.55f));
    // Painted from the widest to the narrowest, each layer leaves a rim of the one before: 5
    // pixels of dark brown, then 7 of gold around the letters.
    canvas.Fill(Grow(letters, 12), Hex("#3A200E"));
    canvas.Fill(Grow(letters, 7), Linear({0, 60}, Hex("#C98F1C"), {0, 240}, Hex("#7A4A12")));
    canvas.Fill(letters, Linear({0, 70}, Hex("#FFF1B8"), {0, 230}, Hex("#E29A22")));
    // Only the part of the letters above y = 140 is lightened, which leaves a hard line like a
    // reflection.
    canvas.Fill(Intersect(letters, RoundedRect({0, 0}, {1024, 140}, 0)), WithAlpha(Color::White(), 0.25f));
    for (Vec2 spark : {Vec2{152, 66}, Vec2{884, 208}, Vec2{700, 56}}) {
        canvas.Fill(Star(spark, 20, 4, 4), WithAlpha(Color::White(), 0.9f));
    }
}

// The line runs one wavelength past both sides, so its ends stay out of sight. For width 256 and
// length 40 it goes from -40 to 296 in steps of 4, or ten points per wave. The length must be
// above zero, as it is the divisor.
Shape Waves(float y, float width, float amplitude, float length, float thickness) {
    std::vector<Vec2> points;
    for (float x = -length; x <= width + length; x += 4) {
        points.push_back({x, y + std::sin(x / length * 6.2831853f) * amplitude});
    }
    return Polyline(points, thickness);
}

// A square sail filled by the wind: its sides and foot bow outwards.
Shape BelliedSail(Vec2 min, Vec2 max) {
    // The points go clockwise from the top left. The sides bow out by 4 and the foot by 7, so the
    // sail reaches beyond the min and max given.
    const Vec2 mid = (min + max) * 0.5f;
    return Polygon({min,
                    {mid.x, min.y + 2},
                    {max.x, min.y},
                    {max.x + 4, mid.y},
                    {max.x, max.y},
                    {mid.x, max.y + 7},
                    {min.x, max.y},
                    {min.x - 4, mid.y}});
}

void Icon(Canvas& canvas) {
    const Shape tile = RoundedRect({12, 10}, {244, 242}, 52);
    canvas.Shadow(tile, {0, 6}, 8, WithAlpha(Ink, 0.45f));
    canvas.Fill(Grow(tile, 4), Hex("#0E3A58"));
    canvas.Fill(tile, Linear({0, 10}, Hex("#CFEAF8"), {0, 150}, Sky));
    canvas.Fill(Intersect(Circle({186, 66}, 30), tile), Hex("#FFE58A"));
    canvas.Fill(Intersect(Circle({186, 66}, 42), tile), WithAlpha(Hex("#FFF3C0"), 0.35f));
    const Shape sea = Intersect(tile, RoundedRect({0, 168}, {256, 256}, 0));
    canvas.Fill(sea, Linear({0, 168}, Sea, {0, 242}, SeaDeep));
    // The ship: a raised stern, two masts of two bellied sails each, a pennant.
    const Shape hull =
        Polygon({{34, 134}, {72, 134}, {76, 154}, {212, 150}, {230, 140}, {204, 192}, {66, 192}});
    const Shape masts = Union(Segment({110, 34}, {110, 156}, 7), Segment({172, 58}, {172, 152}, 7));
    const Shape sails = Union({BelliedSail({82, 48}, {138, 90}), BelliedSail({74, 98}, {146, 144}),
                               BelliedSail({150, 68}, {194, 102}), BelliedSail({144, 108}, {200, 146})});
    // Each yard is 4 pixels longer than its sail at both ends, matching the bow of the sides: the
    // sail from 82 to 138 gets a yard from 78 to 142.
    const Shape yards = Union({Segment({78, 48}, {142, 48}, 5), Segment({70, 98}, {150, 98}, 5),
                               Segment({146, 68}, {198, 68}, 5), Segment({140, 108}, {204, 108}, 5)});
    const Shape pennant = Polygon({{110, 26}, {142, 32}, {110, 40}});
    // Joined only for the dark border, so that it follows the whole ship. The parts are then
    // painted over it, with the yards after the sails to cover their upper edges.
    const Shape ship = Union({hull, masts, sails, yards, pennant});
    canvas.Fill(Grow(ship, 4), Hex("#3A200E"));
    canvas.Fill(masts, WoodDark);
    canvas.Fill(sails, Linear({70, 40}, Color::White(), {200, 150}, Hex("#E2D3AE")));
    // Shade where the foot of each upper sail meets the lower yard, clipped so that it does not
    // spill onto the sky.
    canvas.Fill(Intersect(sails, Union(Ellipse({110, 96}, {26, 4}), Ellipse({172, 106}, {20, 3}))),
                WithAlpha(Hex("#C8B68C"), 0.6f));
    canvas.Fill(yards, WoodDark);
    canvas.Fill(pennant, Back);
    canvas.Fill(hull, Linear({0, 134}, Hex("#B47440"), {0, 192}, WoodDark));
    canvas.Fill(Intersect(Segment({30, 164}, {230, 160}, 5), hull), Gold);
    for (float x : {96.0f, 126.0f, 156.0f, 186.0f}) {
        canvas.Fill(Circle({x, 176}, 4.5f), Hex("#3A200E"));
    }
    canvas.Fill(RoundedRect({42, 140}, {66, 150}, 2), Hex("#FFE58A"));
    // Painted after the hull, whose keel at 192 lies within this wave, so the ship sits in the
    // water and not on top of it.
    canvas.Fill(Intersect(Waves(196, 256, 5, 40, 7), tile), Hex("#CDEBFA"));
    canvas.Fill(Intersect(Waves(222, 256, 4, 32, 4), tile), WithAlpha(Hex("#CDEBFA"), 0.6f));
    canvas.Fill(Outline(Grow(tile, -5), 3), WithAlpha(Color::White(), 0.3f));
}

void Background(Canvas& canvas) {
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    const Shape all = RoundedRect({0, 0}, {w, h}, 0);
    canvas.Fill(all, Linear({0, 0}, Hex("#2E92BE"), {0, h}, Hex("#0C3D5E")));
    canvas.Fill(all, Radial({w * 0.5f, h * 0.3f}, h * 0.5f, WithAlpha(Hex("#8FD3F0"), 0.35f),
                            WithAlpha(Hex("#8FD3F0"), 0.0f)));
    // Short crests scattered row by row, sparse and faint far away, bolder near.
    for (int row = 0; row < 16; ++row) {
        // Runs from 0 in the farthest row to 1 in the nearest and drives the spacing, size and
        // strength of the crests.
        const float k = static_cast<float>(row) / 15.0f;
        // The squared term spreads the rows out towards the viewer. At a height of 960 they run
        // from about 38 to 950, with gaps growing from about 27 to 95 pixels.
        const float y = h * (0.04f + 0.95f * k * k * 0.6f + 0.38f * k);
        const float spacing = 90 + 60 * k;
        const float half = 14 + 18 * k;
        // Shifts each row sideways so that the crests do not line up in columns: row 1 starts at
        // 53, and row 2, with a spacing of 98, at 106 - 98 = 8.
        const float offset = std::fmod(static_cast<float>(row * 53), spacing);
        // Starts and ends one spacing outside the picture, so crests cut by its edges are drawn
        // too.
        for (float x = offset - spacing; x < w + spacing; x += spacing) {
            // Computed from the position instead of drawn at random, so the picture comes out the
            // same every time. In row 0, x = 90 gives 33.3, a remainder of 6.3 and a shift of 1.8.
            const float jitter = std::fmod(x * 0.37f + static_cast<float>(row) * 11.0f, 9.0f) - 4.5f;
            canvas.Fill(Curve({x - half, y + jitter}, {x, y + jitter - 4 - 6 * k}, {x + half, y + jitter},
                              2 + 2.5f * k),
                        WithAlpha(Hex("#CDEBFA"), 0.10f + 0.14f * k));
        }
    }
    // Comes last, to darken the crests along with the water. At 540 by 960 the radius is 720 while
    // the corners are only about 551 away, so they stay short of the full 0.35.
    canvas.Fill(all, Radial({w * 0.5f, h * 0.5f}, h * 0.75f, WithAlpha(Ink, 0.0f), WithAlpha(Ink, 0.35f)));
}

}  // namespace

// Title needs the font from the supplies and already has the painter's signature, so it is passed
// directly. The other two take only a canvas and are wrapped.
std::vector<Picture> LoadingPictures() {
    return {
        {"Sprites/Loading/Title", 1024, 300, Title},
        {"Sprites/Loading/Icon", 256, 256, [](Canvas& canvas, Supplies&) { Icon(canvas); }},
        {"Sprites/Loading/Background", 540, 960, [](Canvas& canvas, Supplies&) { Background(canvas); }},
    };
}

}  // namespace painter
