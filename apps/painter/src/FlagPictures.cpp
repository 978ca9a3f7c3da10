// The flags the ship may fly (the flag popup's choices, and the picture on
// the ship's flag) and the portraits of the sailors for hire. Flags are
// drawn flat to the edges, as cloth: the ship's banner maps the whole
// picture.

#include "painter/Look.h"
#include "painter/Picture.h"

namespace painter {

namespace {

using namespace look;

constexpr int FlagWidth = 256;
constexpr int FlagHeight = 160;
// The cloth, folds and full-width bars follow this corner, but the emblems use plain pixel
// positions made for 256 by 160, with the middle at (128, 80). A new flag size means placing those
// again.
const Vec2 FlagMax(FlagWidth, FlagHeight);

void Cloth(Canvas& canvas, Color colour) {
    canvas.Fill(RoundedRect({0, 0}, FlagMax, 0), colour);
}

// A soft fold across the cloth, so the banner reads as fabric on the ship too.
void Folds(Canvas& canvas) {
    // Each fold is 18 wide, so the last one ends at 238, inside the right edge. The flags call
    // this last so that the faint white crosses the emblem as well as the cloth.
    for (float x : {70.0f, 150.0f, 220.0f}) {
        canvas.Fill(RoundedRect({x, 0}, {x + 18, FlagMax.y}, 0), Solid(Color::White()), 0.07f);
    }
}

void JollyRoger(Canvas& canvas) {
    Cloth(canvas, Hex("#1E2026"));
    const Color bone = Hex("#F2EBDD");
    // The two bones mirror each other: their ends swap heights and the turn changes sign. Both
    // have their midpoint at (128, 128), which is also the point they turn about, so they cross
    // there.
    canvas.Fill(Rotated(Segment({78, 118}, {178, 138}, 16), {128, 128}, -8), bone);
    canvas.Fill(Rotated(Segment({78, 138}, {178, 118}, 16), {128, 128}, 8), bone);
    const Shape skull = Union(Circle({128, 66}, 36), RoundedRect({106, 80}, {150, 112}, 10));
    canvas.Fill(skull, bone);
    for (float x : {114.0f, 142.0f}) {
        // The eyes and nose repeat the cloth's colour to look like holes in the bone, so the three
        // must change together.
        canvas.Fill(Ellipse({x, 66}, {10, 11}), Hex("#1E2026"));
    }
    canvas.Fill(Polygon({{128, 78}, {122, 90}, {134, 90}}), Hex("#1E2026"));
    Folds(canvas);
}

void Crimson(Canvas& canvas) {
    Cloth(canvas, Back);
    // The step of 2 leaves a gap as tall as a stripe: i = 0, 2, 4 gives stripes at 16 to 44, 72 to
    // 100 and 128 to 156.
    for (int i = 0; i < 5; i += 2) {
        const float y = 16.0f + 28.0f * static_cast<float>(i);
        canvas.Fill(RoundedRect({0, y}, {FlagMax.x, y + 28}, 0), Gold);
    }
    canvas.Fill(Circle({128, 80}, 40), Paper);
    canvas.Fill(Star({128, 80}, 32, 14, 5), Back);
    Folds(canvas);
}

void NorthernCross(Canvas& canvas) {
    Cloth(canvas, SeaDeep);
    // Both pale bars come before either gold one. Otherwise the pale crossbar would cut through
    // the gold upright where they meet. Each gold bar sits 10 pixels inside its pale bar.
    canvas.Fill(RoundedRect({76, 0}, {116, FlagMax.y}, 0), Paper);
    canvas.Fill(RoundedRect({0, 60}, {FlagMax.x, 100}, 0), Paper);
    canvas.Fill(RoundedRect({86, 0}, {106, FlagMax.y}, 0), Gold);
    canvas.Fill(RoundedRect({0, 70}, {FlagMax.x, 90}, 0), Gold);
    Folds(canvas);
}

void Emerald(Canvas& canvas) {
    Cloth(canvas, Go);
    canvas.Fill(Polygon({{0, 0}, {110, 80}, {0, FlagMax.y}}), Paper);
    canvas.Fill(Star({40, 80}, 26, 11, 5), Gold);
    canvas.Fill(Ring({180, 80}, 34, 10), Paper);
    Folds(canvas);
}

// A sailor's head and shoulders in a round frame.
void Portrait(Canvas& canvas, Color shirt, Color hair, Color skin, bool hat) {
    const Vec2 centre(80, 80);
    const Shape frame = Circle(centre, 74);
    canvas.Shadow(frame, {0, 4}, 5, WithAlpha(Ink, 0.35f));
    canvas.Fill(Grow(frame, 4), GoldEdge);
    canvas.Fill(frame, Radial({80, 50}, 100, Sky, Sea));
    // The ellipse runs down to y = 206, well past the picture, and the frame cuts it into
    // shoulders.
    const Shape body = Intersect(Ellipse({80, 158}, {58, 48}), frame);
    canvas.Fill(body, shirt);
    canvas.Fill(Intersect(Polygon({{62, 112}, {98, 112}, {80, 134}}), frame), Paper);
    canvas.Fill(RoundedRect({70, 94}, {90, 116}, 6), skin);
    canvas.Fill(Ellipse({80, 74}, {30, 34}), skin);
    // The polygon cuts the hair off at y = 62, clear of the eyes, whose tops are at 72.
    canvas.Fill(Intersect(Ellipse({80, 58}, {32, 24}), Polygon({{40, 20}, {120, 20}, {120, 62}, {40, 62}})),
                hair);
    for (float x : {68.0f, 92.0f}) {
        canvas.Fill(Circle({x, 76}, 4), Ink);
    }
    canvas.Fill(Curve({68, 92}, {80, 100}, {92, 92}, 4), Hex("#7A3E2A"));
    if (hat) {
        canvas.Fill(Ellipse({80, 46}, {44, 10}), Ink);
        canvas.Fill(RoundedRect({56, 18}, {104, 46}, 10), Ink);
        canvas.Fill(RoundedRect({56, 36}, {104, 42}, 2), Back);
    }
    Gloss(canvas, frame, centre, 74, 0.25f);
}

}  // namespace

// Portraits are 160 square because Portrait places everything around a fixed centre of (80, 80).
std::vector<Picture> FlagPictures() {
    return {
        {"Sprites/Flags/JollyRoger", FlagWidth, FlagHeight, [](Canvas& c, Supplies&) { JollyRoger(c); }},
        {"Sprites/Flags/Crimson", FlagWidth, FlagHeight, [](Canvas& c, Supplies&) { Crimson(c); }},
        {"Sprites/Flags/NorthernCross", FlagWidth, FlagHeight,
         [](Canvas& c, Supplies&) { NorthernCross(c); }},
        {"Sprites/Flags/Emerald", FlagWidth, FlagHeight, [](Canvas& c, Supplies&) { Emerald(c); }},
        {"Sprites/Portraits/Gunner", 160, 160,
         [](Canvas& c, Supplies&) { Portrait(c, Back, Hex("#3A2418"), Hex("#E8B48A"), true); }},
        {"Sprites/Portraits/Cook", 160, 160,
         [](Canvas& c, Supplies&) { Portrait(c, Paper, Hex("#C8C8C8"), Hex("#F0C8A0"), false); }},
        {"Sprites/Portraits/Navigator", 160, 160,
         [](Canvas& c, Supplies&) { Portrait(c, SeaDeep, Hex("#8A4A20"), Hex("#B07850"), true); }},
    };
}

}  // namespace painter
