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
    const Shape letters = Lettering(*supplies.titleFace, "Galleon", 200, {512, 150}, 24);
    canvas.Shadow(Grow(letters, 10), {0, 12}, 10, WithAlpha(Hex("#0A1A2A"), 0.55f));
    canvas.Fill(Grow(letters, 12), Hex("#3A200E"));
    canvas.Fill(Grow(letters, 7), Linear({0, 60}, Hex("#C98F1C"), {0, 240}, Hex("#7A4A12")));
    canvas.Fill(letters, Linear({0, 70}, Hex("#FFF1B8"), {0, 230}, Hex("#E29A22")));
    canvas.Fill(Intersect(letters, RoundedRect({0, 0}, {1024, 140}, 0)), WithAlpha(Color::White(), 0.25f));
    for (Vec2 spark : {Vec2{152, 66}, Vec2{884, 208}, Vec2{700, 56}}) {
        canvas.Fill(Star(spark, 20, 4, 4), WithAlpha(Color::White(), 0.9f));
    }
}

Shape Waves(float y, float width, float amplitude, float length, float thickness) {
    std::vector<Vec2> points;
    for (float x = -length; x <= width + length; x += 4) {
        points.push_back({x, y + std::sin(x / length * 6.2831853f) * amplitude});
    }
    return Polyline(points, thickness);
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
    // The ship: hull, two masts with bellied sails and a pennant.
    const Shape hull = Polygon({{44, 156}, {212, 150}, {194, 190}, {66, 190}});
    const Shape masts = Union(Segment({108, 50}, {108, 160}, 7), Segment({160, 70}, {160, 156}, 7));
    const Shape sails = Union({Polygon({{70, 66}, {146, 62}, {140, 134}, {74, 138}}),
                               Polygon({{130, 84}, {188, 82}, {184, 136}, {134, 138}}),
                               Polygon({{212, 148}, {168, 76}, {172, 146}})});
    const Shape pennant = Polygon({{108, 40}, {138, 46}, {108, 54}});
    const Shape ship = Union({hull, masts, sails, pennant});
    canvas.Fill(Grow(ship, 4), Hex("#3A200E"));
    canvas.Fill(masts, WoodDark);
    canvas.Fill(sails, Linear({70, 60}, Color::White(), {180, 140}, Hex("#E6D9B8")));
    canvas.Fill(pennant, Back);
    canvas.Fill(hull, Linear({0, 150}, Hex("#B47440"), {0, 190}, WoodDark));
    canvas.Fill(Segment({56, 166}, {202, 162}, 4), Gold);
    for (float x : {86.0f, 116.0f, 146.0f, 176.0f}) {
        canvas.Fill(Circle({x, 176}, 4.5f), Hex("#3A200E"));
    }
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
    for (int i = 0; i < 14; ++i) {
        const float y = h * 0.08f + static_cast<float>(i * i) * 4.6f + static_cast<float>(i) * 22;
        const float k = static_cast<float>(i) / 13.0f;
        canvas.Fill(Waves(y, w, 3 + 5 * k, 50 + 50 * k, 2 + 2 * k),
                    WithAlpha(Hex("#BFE6F8"), 0.10f + 0.06f * k));
    }
}

}  // namespace

std::vector<Picture> LoadingPictures() {
    return {
        {"Sprites/Loading/Title", 1024, 300, Title},
        {"Sprites/Loading/Icon", 256, 256, [](Canvas& canvas, Supplies&) { Icon(canvas); }},
        {"Sprites/Loading/Background", 540, 960, [](Canvas& canvas, Supplies&) { Background(canvas); }},
    };
}

}  // namespace painter
