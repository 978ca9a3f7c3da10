// The seven faces of the crew's head-up markers, in the order of their
// enumeration: Angry, Sad, Poker, Happy, Mad, Smile, Heat.

#include "painter/Look.h"
#include "painter/Picture.h"

namespace painter {

namespace {

using namespace look;

const Color Feature = Hex("#3A2418");
const Vec2 Centre(64, 66);

// The rim is a disc 4 pixels larger, painted first so that the face hides all but its border.
// Around Centre the rim spans x 8 to 120 and y 10 to 122, and the shadow ends at 66 + 4 + 52 + 5 =
// 127, just inside the 128-pixel picture. The gradient starts up and left of the middle, to match
// the gloss.
void Face(Canvas& canvas, Color light, Color dark) {
    const Shape face = Circle(Centre, 52);
    canvas.Shadow(face, {0, 4}, 5, WithAlpha(Ink, 0.35f));
    canvas.Fill(Grow(face, 4), Hex("#7A3E12"));
    canvas.Fill(face, Radial({50, 46}, 80, light, dark));
    Gloss(canvas, face, Centre, 52, 0.35f);
}

// The eyes sit 18 pixels either side of Centre.x. The highlight scales with the radii: for {5, 6}
// it is a dot of radius 1.75, moved 1.5 left and 2.4 up.
void Eyes(Canvas& canvas, float y, Vec2 radii) {
    for (float x : {46.0f, 82.0f}) {
        canvas.Fill(Ellipse({x, y}, radii), Feature);
        canvas.Fill(Circle({x - radii.x * 0.3f, y - radii.y * 0.4f}, radii.x * 0.35f),
                    WithAlpha(Color::White(), 0.8f));
    }
}

// Brows tilted towards the nose by degrees (positive: frowning).
void Brows(Canvas& canvas, float y, float degrees, float width = 6) {
    // Each brow turns about its own middle. With y down, a clockwise turn lowers the right end,
    // which is the inner end of the left brow; the other brow takes the opposite angle to mirror
    // it.
    canvas.Fill(Rotated(Segment({36, y}, {56, y}, width), {46, y}, degrees), Feature);
    canvas.Fill(Rotated(Segment({72, y}, {92, y}, width), {82, y}, -degrees), Feature);
}

void Cheeks(Canvas& canvas, float opacity) {
    for (float x : {34.0f, 94.0f}) {
        canvas.Fill(Ellipse({x, 82}, {9, 6}), WithAlpha(Hex("#FF7A7A"), opacity));
    }
}

// Shared by Sad, Poker, Happy and Smile; Angry, Mad and Heat pass redder pairs of their own.
const Color Yellow = Hex("#FFE070");
const Color YellowDark = Hex("#F2A93B");

}  // namespace

// Each recipe paints from back to front, starting with Face, which would cover anything drawn
// before it. None uses lettering, so the supplies go unused.
std::vector<Picture> EmojiPictures() {
    return {
        {"Sprites/Emoji/Angry", 128, 128,
         [](Canvas& canvas, Supplies&) {
             Face(canvas, Hex("#FFC060"), Hex("#EE7A3A"));
             Brows(canvas, 46, 22);
             Eyes(canvas, 60, {5, 6});
             // A control point above the ends bends the mouth into a frown. The curve goes only
             // halfway to it: the middle lies at (94 + 2 * 78 + 94) / 4 = 86.
             canvas.Fill(Curve({46, 94}, {64, 78}, {82, 94}, 6), Feature);
         }},
        {"Sprites/Emoji/Sad", 128, 128,
         [](Canvas& canvas, Supplies&) {
             Face(canvas, Yellow, YellowDark);
             Brows(canvas, 44, -18, 5);
             Eyes(canvas, 60, {5, 7});
             canvas.Fill(Curve({48, 96}, {64, 84}, {80, 96}, 5), Feature);
             // The triangle's base, at y 82, lies just inside the circle (half width 5.5 against
             // about 5.7), so the two join without a notch.
             const Shape tear = Union(Circle({84, 84}, 6), Polygon({{78.5f, 82}, {89.5f, 82}, {84, 70}}));
             canvas.Fill(Grow(tear, 1.5f), Hex("#1E5E8E"));
             canvas.Fill(tear, Linear({0, 70}, Hex("#BFE6FF"), {0, 90}, Hex("#4AA8E0")));
         }},
        {"Sprites/Emoji/Poker", 128, 128,
         [](Canvas& canvas, Supplies&) {
             Face(canvas, Yellow, YellowDark);
             Brows(canvas, 46, 0, 5);
             Eyes(canvas, 60, {5, 5});
             canvas.Fill(Segment({46, 90}, {82, 90}, 6), Feature);
         }},
        {"Sprites/Emoji/Happy", 128, 128,
         [](Canvas& canvas, Supplies&) {
             Face(canvas, Yellow, YellowDark);
             for (float x : {46.0f, 82.0f}) {
                 canvas.Fill(Curve({x - 10, 60}, {x, 46}, {x + 10, 60}, 6), Feature);
             }
             // The circle spans y 48 to 100 and the rectangle keeps only what is below 76, leaving
             // a half disc with a flat top.
             const Shape mouth = Intersect(Circle({64, 74}, 26), RoundedRect({30, 76}, {98, 110}, 0));
             canvas.Fill(Grow(mouth, 2), Feature);
             // Clipped to the mouth, this circle shows only from y 94 down to the lower lip.
             canvas.Fill(Intersect(Circle({64, 112}, 18), mouth), Hex("#F0605A"));
             canvas.Fill(Intersect(RoundedRect({36, 76}, {92, 84}, 0), mouth), Color::White());
             Cheeks(canvas, 0.5f);
         }},
        {"Sprites/Emoji/Mad", 128, 128,
         [](Canvas& canvas, Supplies&) {
             Face(canvas, Hex("#FF8A6A"), Hex("#C8302A"));
             Brows(canvas, 48, 30, 8);
             Eyes(canvas, 62, {5, 5});
             const Shape teeth = RoundedRect({42, 84}, {86, 102}, 6);
             canvas.Fill(Grow(teeth, 3), Feature);
             canvas.Fill(teeth, Color::White());
             for (float x : {53.0f, 64.0f, 75.0f}) {
                 canvas.Fill(Segment({x, 84}, {x, 102}, 2), Hex("#8A8A8A"));
             }
             canvas.Fill(Segment({42, 93}, {86, 93}, 2), Hex("#8A8A8A"));
             // The cross of popping veins at the temple.
             const Shape vein =
                 Union({Curve({94, 14}, {102, 22}, {110, 14}, 5), Curve({94, 38}, {102, 30}, {110, 38}, 5),
                        Curve({90, 18}, {98, 26}, {90, 34}, 5), Curve({114, 18}, {106, 26}, {114, 34}, 5)});
             canvas.Fill(Grow(vein, 2.5f), Color::White());
             canvas.Fill(vein, Hex("#C81E1E"));
         }},
        {"Sprites/Emoji/Smile", 128, 128,
         [](Canvas& canvas, Supplies&) {
             Face(canvas, Yellow, YellowDark);
             Eyes(canvas, 58, {5, 8});
             canvas.Fill(Curve({42, 84}, {64, 106}, {86, 84}, 6), Feature);
             Cheeks(canvas, 0.55f);
         }},
        {"Sprites/Emoji/Heat", 128, 128,
         [](Canvas& canvas, Supplies&) {
             Face(canvas, Hex("#FFB070"), Hex("#E8503A"));
             for (float x : {46.0f, 82.0f}) {
                 // The control point is below the ends, so these lids sag to y 62, where Happy's
                 // arch up.
                 canvas.Fill(Curve({x - 9, 58}, {x, 66}, {x + 9, 58}, 5), Feature);
             }
             const Shape mouth = Ellipse({64, 92}, {14, 10});
             canvas.Fill(Grow(mouth, 2), Feature);
             canvas.Fill(Intersect(Ellipse({64, 100}, {10, 8}), mouth), Hex("#F0605A"));
             for (Vec2 drop : {Vec2{100, 40}, Vec2{24, 52}}) {
                 const Shape shape =
                     Union(Circle(drop, 7),
                           Polygon({drop + Vec2(-6.5f, -2), drop + Vec2(6.5f, -2), drop + Vec2(0, -16)}));
                 canvas.Fill(Grow(shape, 1.5f), Hex("#1E5E8E"));
                 canvas.Fill(shape,
                             Linear(drop - Vec2(0, 16), Hex("#DDF2FF"), drop + Vec2(0, 7), Hex("#5AB4E8")));
             }
         }},
    };
}

}  // namespace painter
