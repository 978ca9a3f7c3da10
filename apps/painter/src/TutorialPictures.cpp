// The first-session tutorial's pictures: the pointing arrow, the pulse ring,
// the guide's speech bubble, the rim of the shade's cut-out and the parrot
// who guides the new captain.

#include "painter/Look.h"
#include "painter/Picture.h"

namespace painter {

namespace {

using namespace look;

// A fat arrow pointing down, its tip at the bottom middle.
void Arrow(Canvas& canvas) {
    const Shape arrow = Polygon({{38, 10}, {82, 10}, {82, 78}, {108, 78}, {60, 140}, {12, 78}, {38, 78}});
    const Shape rounded = Grow(Grow(arrow, -6), 6);
    canvas.Shadow(rounded, {0, 5}, 6, WithAlpha(Ink, 0.45f));
    canvas.Fill(Grow(rounded, 5), GoldEdge);
    canvas.Fill(rounded, Linear({0, 10}, Hex("#FFE58A"), {0, 140}, GoldDark));
    canvas.Fill(Intersect(rounded, RoundedRect({0, 0}, {60, 150}, 0)), WithAlpha(Color::White(), 0.22f));
}

void PulseRing(Canvas& canvas) {
    const Vec2 c(128, 128);
    canvas.Fill(Ring(c, 104, 22), WithAlpha(Hex("#FFF3C0"), 0.35f));
    canvas.Fill(Ring(c, 104, 12), WithAlpha(Gold, 0.9f));
    canvas.Fill(Ring(c, 104, 4), Color::White());
}

// Paper with an ink edge, and a tail on the left towards the parrot.
void Bubble(Canvas& canvas) {
    const Shape body = RoundedRect({40, 14}, {788, 280}, 46);
    const Shape tail = Polygon({{60, 170}, {8, 236}, {92, 214}});
    const Shape bubble = Union(body, tail);
    canvas.Shadow(bubble, {0, 8}, 10, WithAlpha(Ink, 0.4f));
    canvas.Fill(Grow(bubble, 6), Ink);
    canvas.Fill(bubble, Linear({0, 14}, Color::White(), {0, 280}, Paper));
    canvas.Fill(RoundedRect({70, 28}, {758, 62}, 16), WithAlpha(Color::White(), 0.6f));
}

void Rim(Canvas& canvas) {
    const Shape rim = Outline(RoundedRect({14, 14}, {242, 242}, 30), 9);
    canvas.Fill(Grow(rim, 6), WithAlpha(Hex("#FFF3C0"), 0.35f));
    canvas.Fill(rim, Gold);
}

// A scarlet macaw in a captain's hat, on a perch.
void Parrot(Canvas& canvas) {
    const Color red = Hex("#D9372B");
    const Color redDark = Hex("#9E2119");
    const Color blue = Hex("#2E6FD1");
    const Color yellow = Hex("#F6C440");
    canvas.Shadow(Ellipse({128, 236}, {70, 10}), {0, 0}, 6, WithAlpha(Ink, 0.35f));
    const Shape tail = Polygon({{118, 170}, {146, 170}, {150, 246}, {124, 250}});
    canvas.Fill(Grow(tail, 4), Ink);
    canvas.Fill(tail, Linear({0, 170}, red, {0, 250}, blue));
    canvas.Fill(Grow(Segment({40, 200}, {216, 200}, 14), 4), Ink);
    canvas.Fill(Segment({40, 200}, {216, 200}, 14), Linear({0, 192}, Wood, {0, 208}, WoodDark));
    const Shape body = Ellipse({128, 142}, {50, 62});
    const Shape head = Circle({134, 86}, 40);
    const Shape bird = Union(body, head);
    canvas.Fill(Grow(bird, 5), Ink);
    canvas.Fill(bird, Radial({118, 80}, 120, Hex("#F0584A"), red));
    const Shape wing = Polygon({{92, 116}, {140, 126}, {150, 176}, {112, 196}, {86, 160}});
    canvas.Fill(Grow(wing, 3), redDark);
    canvas.Fill(wing, Linear({0, 116}, yellow, {0, 196}, blue));
    canvas.Fill(Segment({98, 150}, {132, 176}, 4), WithAlpha(Ink, 0.35f));
    for (float x : {110.0f, 136.0f}) {
        canvas.Fill(Segment({x, 196}, {x, 206}, 8), Hex("#4A4E58"));
    }
    // Face: a pale cheek, the eye, the hooked beak.
    canvas.Fill(Ellipse({150, 88}, {20, 16}), Hex("#FFF4EC"));
    canvas.Fill(Circle({152, 86}, 8), Ink);
    canvas.Fill(Circle({155, 83}, 3), Color::White());
    const Shape beak = Polygon({{164, 92}, {188, 96}, {190, 116}, {178, 124}, {168, 110}});
    canvas.Fill(Grow(beak, 3), Ink);
    canvas.Fill(beak, Linear({164, 92}, Hex("#F2E6C8"), {190, 124}, Hex("#A89878")));
    // The captain's tricorn with its gold trim.
    const Shape hat = Polygon({{84, 60}, {104, 30}, {134, 20}, {166, 30}, {186, 60}, {134, 52}});
    canvas.Fill(Grow(hat, 4), Ink);
    canvas.Fill(hat, Linear({0, 20}, Hex("#3A4256"), {0, 60}, Ink));
    canvas.Fill(Polyline({{88, 58}, {134, 50}, {182, 58}}, 5), yellow);
    canvas.Fill(Star({134, 36}, 9, 4, 5), yellow);
}

}  // namespace

std::vector<Picture> TutorialPictures() {
    return {
        {"Sprites/UI/TutorialPointer", 120, 150, [](Canvas& c, Supplies&) { Arrow(c); }},
        {"Sprites/UI/TutorialPulse", 256, 256, [](Canvas& c, Supplies&) { PulseRing(c); }},
        {"Sprites/UI/TutorialBubble", 800, 300, [](Canvas& c, Supplies&) { Bubble(c); }},
        {"Sprites/UI/TutorialRim", 256, 256, [](Canvas& c, Supplies&) { Rim(c); }},
        {"Sprites/UI/TutorialParrot", 256, 256, [](Canvas& c, Supplies&) { Parrot(c); }},
    };
}

}  // namespace painter
