// The rooms' pictures for the upgrade panel: one object per kind of room on
// a plank wall, framed. Each ship form has its own woods and metals, plain
// timber and iron on the sloop, warm wood and brass on the brigantine, dark
// mahogany and gold on the galleon.

#include <array>
#include <cmath>
#include <string>

#include "painter/Look.h"
#include "painter/Picture.h"

namespace painter {

namespace {

using namespace look;

// The look of one ship form, used by Card for the background and by the object functions for
// fittings and cloth. The rank switches extras on: from 2 the frame's metal trim and the hat's
// feather, from 3 the corner stars and the coins in Storage. Kitchen picks the pot's metal and rim
// by it.
struct Form {
    // Becomes a folder in the picture's path, so renaming it renames seven pictures.
    const char* module;
    Color wallLight;
    Color wallDark;
    Color frame;
    Color metal;  // bands, fittings, barrels of guns
    Color metalLight;
    Color cloth;  // hammocks, flags, cushions
    int rank;     // 1 plain, 2 trimmed, 3 ornate
};

// The draw functions made by RoomPictures refer to these entries after it has returned, so they
// cannot become locals there.
const std::array<Form, 3> Forms{{
    {"FirstShip", Hex("#C08A56"), Hex("#966034"), Hex("#5A3418"), Hex("#5E6670"), Hex("#A8B0BA"),
     Hex("#D8C8A0"), 1},
    {"SecondShip", Hex("#B0683E"), Hex("#80462A"), Hex("#4A2A16"), Hex("#C8902E"), Hex("#F2D27A"),
     Hex("#2E7FB0"), 2},
    {"ThirdShip", Hex("#8A3E34"), Hex("#5A2420"), Hex("#2E1410"), Gold, Hex("#FFF1B8"), Hex("#A8323A"), 3},
}};

const Color InkLine = Hex("#2A160C");

// Fills a shape with its dark outline beneath.
void Inked(Canvas& canvas, const Shape& shape, const Paint& paint, float outline = 4) {
    // The grown copy is a full shape, not a ring, so it has to go first; the shape then covers all
    // but a rim as wide as outline.
    canvas.Fill(Grow(shape, outline), InkLine);
    canvas.Fill(shape, paint);
}
void Inked(Canvas& canvas, const Shape& shape, Color colour, float outline = 4) {
    Inked(canvas, shape, Solid(colour), outline);
}
// The two heights are canvas coordinates, not offsets within a shape, so callers pass about the y
// range of what they fill. Moving a shape means moving these numbers too.
Paint Shade(Color colour, float top, float bottom) {
    return Linear({0, top}, Lighter(colour, 0.18f), {0, bottom}, Lighter(colour, -0.18f));
}

// Paints the frame, wall and floor that the rooms share, from the outside in. It has to run before
// the object, which it would otherwise cover. Its coordinates are fixed for the 256 by 256 canvas
// that RoomPictures asks for.
void Card(Canvas& canvas, const Form& form) {
    const Shape outer = RoundedRect({8, 6}, {248, 246}, 40);
    const Shape inner = RoundedRect({22, 20}, {234, 232}, 28);
    canvas.Shadow(outer, {0, 6}, 7, WithAlpha(Ink, 0.4f));
    canvas.Fill(Grow(outer, 3), InkLine);
    canvas.Fill(outer, Linear({0, 6}, Lighter(form.frame, 0.25f), {0, 246}, form.frame));
    // The dark wall goes down first and shows through between the planks as seams.
    canvas.Fill(inner, form.wallDark);
    for (int i = 0; i < 6; ++i) {
        const float x = 22 + static_cast<float>(i) * 36;
        const Color plank = (i % 2 == 0) ? form.wallLight : Lighter(form.wallLight, -0.08f);
        // Planks are 33 wide in steps of 36, so 3 of the dark wall stay visible between
        // neighbours. The sixth would end at 236.5, past the wall's edge at 234; the intersection
        // trims it and also fits the planks to the rounded corners.
        canvas.Fill(Intersect(RoundedRect({x + 1.5f, 16}, {x + 34.5f, 236}, 2), inner),
                    Linear({0, 20}, plank, {0, 232}, form.wallDark));
        // One knot per plank. The remainder scatters the heights without random numbers, so each
        // run gives the same y values: 40, 93, 146, 49, 102 and 155.
        canvas.Fill(Intersect(Circle({x + 18, 40 + static_cast<float>((i * 53) % 150)}, 3), inner),
                    WithAlpha(InkLine, 0.35f));
    }
    canvas.Fill(inner, Radial({60, 40}, 260, WithAlpha(Hex("#FFE8B0"), 0.3f), WithAlpha(Ink, 0.35f)));
    canvas.Fill(Outline(inner, 4), WithAlpha(InkLine, 0.6f));
    if (form.rank >= 2) {
        // Runs along the middle of the frame, between its outer edge at x 8 and the wall's edge at
        // 22.
        canvas.Fill(Outline(RoundedRect({14, 12}, {242, 240}, 34), 3), form.metal);
    }
    if (form.rank >= 3) {
        for (Vec2 corner : {Vec2{26, 24}, Vec2{230, 24}, Vec2{26, 228}, Vec2{230, 228}}) {
            Inked(canvas, Star(corner, 11, 4.5f, 4), form.metalLight, 2);
        }
    }
    // The floor the object stands on.
    canvas.Fill(Intersect(inner, RoundedRect({0, 196}, {256, 256}, 0)), WithAlpha(InkLine, 0.35f));
}

void CaptainsCabin(Canvas& canvas, const Form& form) {
    // A rolled chart on the desk and the captain's hat over it.
    const Shape desk = RoundedRect({40, 170}, {216, 196}, 6);
    Inked(canvas, desk, Shade(Hex("#6A3A1C"), 170, 196));
    const Shape map = RoundedRect({58, 146}, {198, 176}, 12);
    Inked(canvas, map, Linear({58, 0}, Hex("#F5ECD6"), {198, 0}, Hex("#D8C49A")));
    canvas.Fill(Segment({80, 160}, {120, 158}, 3), WithAlpha(Back, 0.8f));
    canvas.Fill(Star({140, 160}, 7, 3, 4), Back);
    // A tricorn seen from the front: the turned-up front brim, pointed at both ends.
    std::vector<Vec2> outline;
    // Two curves joined at their ends form the brim: over the top from left to right, then back
    // along the bottom. The middle point pulls the curve without lying on it: the upper edge peaks
    // at y 55, not -24, and the lower one dips to 150.
    AppendCurve(outline, {34, 134}, {128, -24}, {222, 134});
    AppendCurve(outline, {222, 134}, {128, 166}, {34, 134});
    const Shape crown = Ellipse({128, 70}, {46, 34});
    Inked(canvas, crown, Shade(Hex("#1E1E28"), 36, 104));
    const Shape hat = Polygon(outline);
    Inked(canvas, hat, Shade(Hex("#33333F"), 50, 150));
    // The band is centred on the brim's upper edge. Cutting it to a hat shrunk by 1 keeps its
    // inner half and leaves a sliver of the hat's own colour outside it.
    canvas.Fill(Intersect(Curve({34, 134}, {128, -24}, {222, 134}, 10), Grow(hat, -1)), form.metal);
    canvas.Fill(Intersect(Ellipse({104, 88}, {40, 18}), hat), WithAlpha(Color::White(), 0.12f));
    Inked(canvas, Circle({128, 110}, 14), form.metalLight, 3);
    canvas.Fill(Star({128, 110}, 10, 4, 5), form.metal);
    if (form.rank >= 2) {
        const Shape feather = Curve({150, 64}, {190, 20}, {214, 50}, 10);
        Inked(canvas, feather, form.cloth, 3);
    }
}

void CrewCabin(Canvas& canvas, const Form& form) {
    // A hammock slung between two posts, a pillow and a sea chest below.
    for (float x : {46.0f, 210.0f}) {
        Inked(canvas, RoundedRect({x - 7, 40}, {x + 7, 200}, 4), Shade(Hex("#6A3A1C"), 40, 200), 3);
    }
    const Color rope = Hex("#E8D8B0");
    // The sign mirrors rope and bar about x 128: the ropes start at 46 and 210, where the posts
    // stand, and the bars land at 66 and 190, just outside the hammock's ends.
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 post(128 + side * 82, 58);
        const Vec2 end(128 + side * 62, 96);
        canvas.Fill(Union(Segment(post, end + Vec2(0, -10), 3), Segment(post, end + Vec2(0, 10), 3)), rope);
        Inked(canvas, Segment(end + Vec2(0, -12), end + Vec2(0, 12), 6), Hex("#8A5228"), 2);
    }
    std::vector<Vec2> sling;
    // The lower edge is added from right to left, so the points go once round the cloth; run the
    // other way, the outline would cross itself.
    AppendCurve(sling, {68, 90}, {128, 124}, {188, 90});
    AppendCurve(sling, {188, 102}, {128, 178}, {68, 102});
    const Shape hammock = Polygon(std::move(sling));
    Inked(canvas, hammock, Linear({0, 96}, Lighter(form.cloth, 0.2f), {0, 150}, Lighter(form.cloth, -0.25f)),
          3);
    for (float x : {96.0f, 128.0f, 160.0f}) {
        canvas.Fill(Intersect(Segment({x, 80}, {x, 180}, 6), hammock), WithAlpha(Color::White(), 0.22f));
    }
    Inked(canvas, Rotated(Ellipse({90, 104}, {18, 10}), {90, 104}, 20), Hex("#FDF6E4"), 3);
    const Shape chest = RoundedRect({98, 172}, {158, 204}, 5);
    Inked(canvas, chest, Shade(Wood, 172, 204), 3);
    canvas.Fill(Segment({98, 182}, {158, 182}, 4), form.metal);
    canvas.Fill(Circle({128, 188}, 4), form.metalLight);
}

void Storage(Canvas& canvas, const Form& form) {
    // Two barrels behind a crate, a sack on top.
    for (float x : {70.0f, 186.0f}) {
        const Shape barrel = Union(Ellipse({x, 136}, {34, 54}), RoundedRect({x - 28, 86}, {x + 28, 188}, 12));
        Inked(canvas, barrel, Linear({x - 34, 0}, Hex("#7A4A22"), {x + 34, 0}, Hex("#C08450")));
        for (float y : {104.0f, 170.0f}) {
            // Hoops reach past the barrel on both sides and are cut to its outline, so they follow
            // its bulge.
            canvas.Fill(Intersect(Segment({x - 40, y}, {x + 40, y}, 8), barrel), form.metal);
            canvas.Fill(Intersect(Segment({x - 40, y - 2}, {x + 40, y - 2}, 2), barrel), form.metalLight);
        }
        for (float dx : {-12.0f, 12.0f}) {
            canvas.Fill(Intersect(Segment({x + dx, 80}, {x + dx, 196}, 2.5f), barrel),
                        WithAlpha(InkLine, 0.3f));
        }
    }
    const Shape crate = RoundedRect({88, 118}, {168, 198}, 4);
    Inked(canvas, crate, Shade(Hex("#D49E62"), 118, 198));
    // The outline of the inset crate makes boards 10 wide, from 1 to 11 inside the edge. The nails
    // below sit 7 inside, on those boards, and would miss them if the inset changed much.
    canvas.Fill(Intersect(Union(Segment({92, 194}, {164, 122}, 10), Outline(Grow(crate, -6), 10)), crate),
                Hex("#9A6434"));
    canvas.Fill(Intersect(Outline(crate, 2), crate), WithAlpha(InkLine, 0.4f));
    for (Vec2 nail : {Vec2{95, 125}, Vec2{161, 125}, Vec2{95, 191}, Vec2{161, 191}}) {
        canvas.Fill(Circle(nail, 2.5f), form.metal);
    }
    const Shape sack =
        Union(Ellipse({128, 98}, {30, 22}), Polygon({{116, 82}, {140, 82}, {134, 64}, {122, 64}}));
    Inked(canvas, sack, Shade(Hex("#E2CC9A"), 64, 120), 3);
    canvas.Fill(Segment({118, 80}, {138, 80}, 4), Hex("#8A5A2E"));
    if (form.rank >= 3) {
        for (Vec2 c : {Vec2{104, 112}, Vec2{152, 110}}) {
            FlatCoin(canvas, c, 10);
        }
    }
}

void Cannons(Canvas& canvas, const Form& form) {
    // A gun on its carriage, aimed to the right, with shot piled beside it.
    const Shape carriage = Polygon({{70, 150}, {170, 150}, {160, 186}, {60, 186}});
    Inked(canvas, carriage, Shade(Hex("#8A5228"), 150, 186));
    // Barrel, muzzle and bands turn about the same point by the same -8 degrees; changing one
    // alone pulls them apart. With y running down, a negative angle turns anticlockwise and lifts
    // the muzzle by about 13.
    const Shape barrel = Rotated(Union({Polygon({{64, 110}, {200, 120}, {200, 148}, {64, 158}}),
                                        Circle({64, 134}, 24), RoundedRect({194, 114}, {214, 154}, 6)}),
                                 {120, 134}, -8);
    Inked(canvas, barrel, Linear({0, 100}, form.metalLight, {0, 165}, Lighter(form.metal, -0.45f)));
    canvas.Fill(Rotated(Ellipse({212, 134}, {5, 12}), {120, 134}, -8), InkLine);
    for (float x : {110.0f, 170.0f}) {
        canvas.Fill(Intersect(Rotated(Segment({x, 90}, {x, 180}, 7), {120, 134}, -8), barrel),
                    Lighter(form.metal, -0.3f));
    }
    for (float x : {84.0f, 150.0f}) {
        Inked(canvas, Circle({x, 188}, 17), Shade(Hex("#6A3A1C"), 170, 205));
        canvas.Fill(Circle({x, 188}, 5), form.metal);
    }
    // The upper ball comes last, so it overlaps the two it rests on.
    for (Vec2 ball : {Vec2{196, 196}, Vec2{222, 196}, Vec2{209, 176}}) {
        Inked(canvas, Circle(ball, 12), Radial(ball - Vec2(4), 16, Hex("#7A808A"), Hex("#2A2E36")), 2.5f);
    }
}

void Repair(Canvas& canvas, const Form& form) {
    // A mallet and a saw crossed over a plank.
    Inked(canvas, Rotated(RoundedRect({40, 168}, {216, 196}, 4), {128, 182}, -4),
          Shade(Hex("#D8A868"), 168, 196));
    const Shape blade = Polygon({{58, 78}, {176, 170}, {160, 186}, {44, 96}});
    Inked(canvas, blade, Linear({40, 80}, form.metalLight, {170, 180}, form.metal));
    for (int i = 0; i < 10; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        // Ten teeth along the blade's lower edge. That edge spans 116 by 90, so a tenth of it is
        // 11.6 by 9, the base of each tooth; another count needs another base.
        const Vec2 at = Vec2{44, 96} + (Vec2{160, 186} - Vec2{44, 96}) * t;
        canvas.Fill(Polygon({at, at + Vec2(11.6f, 9.0f), at + Vec2(2, 12)}), Lighter(form.metal, -0.4f));
    }
    // The 38 degrees match the slope of the blade's lower edge, so the grip lies in line with the
    // saw.
    Inked(canvas, Rotated(RoundedRect({30, 56}, {66, 84}, 8), {48, 70}, 38), Shade(Back, 56, 84), 3);
    const Shape handle = Segment({86, 196}, {182, 84}, 14);
    Inked(canvas, handle, Shade(Hex("#B47440"), 84, 196), 3);
    // The handle leans about 40 degrees from upright, and the head turns by 40 to sit square
    // across it. The two bands reuse the head's pivot and angle to stay on it.
    const Shape head = Rotated(RoundedRect({148, 54}, {220, 92}, 8), {184, 73}, 40);
    Inked(canvas, head, Linear({150, 50}, Hex("#C8945A"), {220, 100}, Hex("#7A4A22")));
    canvas.Fill(Intersect(Rotated(Segment({160, 40}, {160, 110}, 6), {184, 73}, 40), head), form.metal);
    canvas.Fill(Intersect(Rotated(Segment({208, 40}, {208, 110}, 6), {184, 73}, 40), head), form.metal);
}

void Kitchen(Canvas& canvas, const Form& form) {
    // A pot on the fire, steaming.
    const Shape flames =
        Union({Polygon({{84, 200}, {100, 150}, {112, 200}}), Polygon({{108, 200}, {128, 138}, {148, 200}}),
               Polygon({{144, 200}, {158, 152}, {172, 200}})});
    canvas.Fill(Grow(flames, 3), Hex("#A8321E"));
    canvas.Fill(flames, Linear({0, 140}, Hex("#FFE070"), {0, 200}, Hex("#F06A2A")));
    Inked(canvas, RoundedRect({64, 196}, {192, 210}, 6), Hex("#5A4A42"), 3);
    // The rectangle cuts the ellipse off at y 96 to give a flat opening, and the wider rounded bar
    // forms the rim. The belly ends at 178, above the bar at 196, so the flames drawn earlier show
    // in between.
    const Shape pot = Union(Intersect(Ellipse({128, 120}, {64, 58}), RoundedRect({60, 96}, {196, 178}, 0)),
                            RoundedRect({58, 88}, {198, 104}, 8));
    // Iron on the sloop, copper later; the galleon's has a gold rim.
    const Color dark = form.rank == 1 ? Hex("#4A525C") : Hex("#9A4E2A");
    const Color light = form.rank == 1 ? Hex("#A8B0BA") : Hex("#F4A878");
    Inked(canvas, pot, Linear({64, 0}, dark, {196, 0}, light));
    canvas.Fill(Union(Ring({54, 112}, 12, 6), Ring({202, 112}, 12, 6)), Lighter(dark, -0.3f));
    canvas.Fill(Intersect(RoundedRect({58, 88}, {198, 104}, 8), pot),
                form.rank == 3 ? Gold : Lighter(dark, 0.15f));
    canvas.Fill(Ellipse({128, 92}, {58, 8}), Hex("#E89A4A"));
    const Shape ladle = Union(Segment({150, 90}, {182, 42}, 8), Circle({186, 38}, 7));
    Inked(canvas, ladle, Hex("#B47440"), 3);
    for (float x : {98.0f, 130.0f}) {
        canvas.Fill(Curve({x, 80}, {x - 16, 58}, {x + 4, 30}, 9), WithAlpha(Color::White(), 0.7f));
    }
    Gloss(canvas, pot, {128, 120}, 64, 0.15f);
}

void Armory(Canvas& canvas, const Form& form) {
    // Two cutlasses crossed behind a round shield.
    for (float side : {-1.0f, 1.0f}) {
        const float sign = side;
        // Mirrored about x 128 by the sign. The second cutlass covers the first where they cross,
        // and the shield drawn afterwards hides that crossing near its centre.
        const Shape blade = Curve({128 - sign * 76, 54}, {128 - sign * 20, 110}, {128 + sign * 58, 186}, 14);
        Inked(canvas, blade, Linear({0, 50}, Color::White(), {0, 190}, form.metalLight), 3);
        const Shape guard = Segment({128 + sign * 44, 196}, {128 + sign * 80, 162}, 10);
        Inked(canvas, guard, form.metal, 3);
        Inked(canvas, Segment({128 + sign * 66, 194}, {128 + sign * 82, 210}, 10), Hex("#6A3A1C"), 3);
    }
    const Shape shield = Circle({128, 128}, 52);
    Inked(canvas, shield, Radial({112, 108}, 70, Lighter(form.cloth, 0.25f), Lighter(form.cloth, -0.25f)));
    canvas.Fill(Ring({128, 128}, 46, 8), form.metal);
    Inked(canvas, Circle({128, 128}, 14), Radial({124, 124}, 16, form.metalLight, form.metal), 3);
    for (int i = 0; i < 8; ++i) {
        const float a = glm::radians(45.0f * static_cast<float>(i));
        canvas.Fill(Circle(Vec2{128, 128} + Vec2(std::cos(a), std::sin(a)) * 46.0f, 3), form.metalLight);
    }
    Gloss(canvas, shield, {128, 128}, 52, 0.2f);
}

}  // namespace

// Makes 21 pictures, three forms by seven kinds, with paths such as
// Sprites/Rooms/FirstShip/CaptainsCabin. Nothing is painted yet: each entry holds a function that
// lays down the card and then the object.
std::vector<Picture> RoomPictures() {
    struct Kind {
        const char* name;
        void (*draw)(Canvas&, const Form&);
    };
    constexpr Kind Kinds[] = {{"CaptainsCabin", CaptainsCabin},
                              {"CrewCabin", CrewCabin},
                              {"Storage", Storage},
                              {"Cannons", Cannons},
                              {"Repair", Repair},
                              {"Kitchen", Kitchen},
                              {"Armory", Armory}};
    std::vector<Picture> pictures;
    for (const Form& form : Forms) {
        for (const Kind& kind : Kinds) {
            pictures.push_back({std::string("Sprites/Rooms/") + form.module + "/" + kind.name, 256, 256,
                                [&form, draw = kind.draw](Canvas& canvas, Supplies&) {
                                    Card(canvas, form);
                                    draw(canvas, form);
                                }});
        }
    }
    return pictures;
}

}  // namespace painter
