// The panel's and the counter's pictures: plates and buttons, bars, badges,
// markers and the coin. The plates, buttons and bars stretch as nine slices;
// their corners (left, top, right, bottom, in pixels) are
//   Panel 64 64 64 64; CounterBackground 64 60 64 68; ItemSlot, ItemSelected 40;
//   Button* 44 40 44 58; Switch* 72 66 72 74; BarFrame 32; BarFill* 24.

#include <cmath>

#include "painter/Look.h"
#include "painter/Picture.h"

namespace painter {

namespace {

using namespace look;

// The margins and radius are tied to the slice corners listed at the top. With radius 32 the
// rounding ends 8 + 32 = 40 pixels from the sides, 6 + 32 = 38 from the top and 14 + 32 = 46 from
// the bottom, within the slices of 44, 40 and 58. A larger radius or margin would let the curve
// run into the stretched middle. The switches pass 59, just under half of their 120 pixel tall
// plate, which makes the ends almost half circles.
void Button(Canvas& canvas, Color face, float radius) {
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    // Designated initialisers must keep the order in which the fields are declared, and a field
    // left out takes its default.
    DrawPlate(canvas, {.min = {8, 6},
                       .max = {w - 8, h - 14},
                       .radius = radius,
                       .face = face,
                       .outline = Lighter(face, -0.55f),
                       .outlineWidth = 5,
                       .lip = 12,
                       .gloss = 0.45f});
}

void BarFill(Canvas& canvas, Color colour) {
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    // The radius is half of the bar's own height, so the ends are half circles. At a height of 48
    // the bar spans 2 to 46 with radius 22, and the curve ends at 2 + 22 = 24, exactly the slice
    // corner.
    const Shape bar = RoundedRect({2, 2}, {w - 2, h - 2}, h * 0.5f - 2);
    canvas.Fill(bar, Linear({0, 2}, Lighter(colour, 0.25f), {0, h - 2}, Lighter(colour, -0.18f)));
    // The highlight scales with the height too: at 48 it lies from about 8.6 to 20.2, and its
    // radius of 0.12 h is half its thickness, giving it round ends.
    canvas.Fill(RoundedRect({h * 0.3f, h * 0.18f}, {w - h * 0.3f, h * 0.42f}, h * 0.12f),
                WithAlpha(Color::White(), 0.45f));
    canvas.Fill(Outline(bar, 2), WithAlpha(Lighter(colour, -0.45f), 0.8f));
}

void ShipIcon(Canvas& canvas) {
    const Shape hull = Polygon({{14, 78}, {114, 78}, {100, 106}, {30, 106}});
    const Shape mast = Segment({64, 16}, {64, 80}, 6);
    const Shape sail = Polygon({{70, 20}, {70, 70}, {106, 70}});
    const Shape jib = Polygon({{58, 26}, {58, 70}, {24, 70}});
    const Shape flag = Polygon({{62, 12}, {84, 17}, {62, 22}});
    // The shadow and the dark border are made from the joined silhouette, so no part casts a
    // shadow or draws a border on its neighbour. The border's 4 pixels also fill the 3 pixel gaps
    // between the mast and the sails.
    const Shape all = Union({hull, mast, sail, jib, flag});
    canvas.Shadow(all, {0, 4}, 4, WithAlpha(Ink, 0.35f));
    canvas.Fill(Grow(all, 4), Ink);
    canvas.Fill(mast, WoodDark);
    canvas.Fill(sail, Linear({70, 20}, Color::White(), {106, 70}, Sail));
    canvas.Fill(jib, Linear({58, 26}, Color::White(), {24, 70}, Sail));
    canvas.Fill(flag, Back);
    // Painted after the mast, whose foot reaches below the deck line at 78 and is hidden by the
    // hull.
    canvas.Fill(hull, Linear({0, 78}, Hex("#B47440"), {0, 106}, WoodDark));
    canvas.Fill(Segment({22, 86}, {106, 86}, 3), Gold);
}

void LockBadge(Canvas& canvas) {
    const Vec2 c(64, 64);
    const Shape badge = Circle(c, 54);
    canvas.Shadow(badge, {0, 4}, 5, WithAlpha(Ink, 0.4f));
    canvas.Fill(Grow(badge, 4), Sail);
    canvas.Fill(badge, Radial({50, 44}, 70, Hex("#3A4256"), Ink));
    // The clip keeps the ring only down to y = 58, leaving an arch. The legs carry it on at x = 46
    // and 82, which is 64 minus and plus the ring's radius of 18, with the same thickness of 9.
    const Shape shackle = Intersect(Ring({64, 54}, 18, 9), RoundedRect({30, 20}, {98, 58}, 0));
    const Shape legs = Union(Segment({46, 54}, {46, 62}, 9), Segment({82, 54}, {82, 62}, 9));
    canvas.Fill(Union(shackle, legs), Hex("#C8CED8"));
    const Shape body = RoundedRect({36, 58}, {92, 98}, 9);
    canvas.Fill(Grow(body, 2.5f), GoldEdge);
    // The body starts at 58 while the legs run to 62, so it covers their ends and no gap shows at
    // the joint.
    canvas.Fill(body, Linear({0, 58}, Hex("#FFD865"), {0, 98}, GoldDark));
    canvas.Fill(Union(Circle({64, 74}, 6), Polygon({{60, 76}, {68, 76}, {70, 90}, {58, 90}})), GoldEdge);
    Gloss(canvas, badge, c, 54, 0.18f);
}

void PlusBadge(Canvas& canvas) {
    const Vec2 c(64, 64);
    const Shape badge = Circle(c, 52);
    canvas.Shadow(badge, {0, 4}, 5, WithAlpha(Ink, 0.4f));
    canvas.Fill(Grow(badge, 5), Lighter(Go, -0.55f));
    canvas.Fill(badge, Linear({0, 12}, Lighter(Go, 0.2f), {0, 116}, Lighter(Go, -0.2f)));
    const Shape plus = Union(RoundedRect({56, 32}, {72, 96}, 6), RoundedRect({32, 56}, {96, 72}, 6));
    // Growing by 3 and moving down by 3 keeps the top edge level with the white plus and lets 6
    // pixels show below it, which gives the plus its depth.
    canvas.Fill(Moved(Grow(plus, 3), {0, 3}), WithAlpha(Lighter(Go, -0.55f), 0.6f));
    canvas.Fill(plus, Color::White());
    Gloss(canvas, badge, c, 52, 0.3f);
}

void SelectionRing(Canvas& canvas) {
    const Vec2 c(128, 128);
    // Glow on both sides of the band, fading out.
    for (int i = 0; i < 6; ++i) {
        // The rings widen from 18 to 43 and lie on top of one another. Next to the band all six
        // add up to roughly 35 percent, while at the rim only the widest is left at 7 percent.
        canvas.Fill(Ring(c, 100, 18.0f + 5.0f * static_cast<float>(i)), WithAlpha(Hex("#FFE58A"), 0.07f));
    }
    // The wider dark ring goes first, so 2 pixels of it stay visible on either side of the gold
    // one.
    canvas.Fill(Ring(c, 100, 16), GoldEdge);
    canvas.Fill(Ring(c, 100, 12), Linear({0, 20}, Hex("#FFE58A"), {0, 236}, GoldDark));
    canvas.Fill(Ring(c, 97, 3), WithAlpha(Color::White(), 0.6f));
    for (int i = 0; i < 4; ++i) {
        // The sparkles sit on the diagonals at 45, 135, 225 and 315 degrees, on the band's own
        // radius of 100. The first lands about 71 pixels right of and below the centre.
        const float angle = glm::radians(45.0f + 90.0f * static_cast<float>(i));
        canvas.Fill(Star(c + Vec2(std::cos(angle), std::sin(angle)) * 100.0f, 14, 5, 4), Color::White());
    }
}

void ItemSelected(Canvas& canvas) {
    const Shape frame = RoundedRect({10, 10}, {118, 118}, 22);
    for (int i = 0; i < 4; ++i) {
        // Widths 10, 14, 18 and 22 stack up like the glow in SelectionRing. Even the narrowest is
        // wider than the 9 pixel dark edge painted over it, so the glow shows from that edge
        // outwards.
        canvas.Fill(Outline(frame, 10.0f + 4.0f * static_cast<float>(i)), WithAlpha(Hex("#FFE58A"), 0.1f));
    }
    canvas.Fill(Outline(frame, 9), GoldEdge);
    canvas.Fill(Outline(frame, 6), Linear({0, 10}, Hex("#FFE58A"), {0, 118}, GoldDark));
}

void Chest(Canvas& canvas) {
    const Vec2 c(128, 128);
    // The gradient reaches zero alpha at the circle's own radius, so the glow ends without a
    // visible rim.
    canvas.Fill(Circle(c, 120), Radial(c, 120, WithAlpha(Hex("#FFE58A"), 0.55f), WithAlpha(Gold, 0.0f)));
    // The clip keeps the upper half of the ellipse as the domed lid. The flat band below has the
    // same width, 36 to 220, and reaches 122, past the top of the box at 118, so the joined
    // outline has no gap.
    const Shape lid = Union(Intersect(Ellipse({128, 112}, {92, 56}), RoundedRect({30, 50}, {226, 112}, 0)),
                            RoundedRect({36, 104}, {220, 122}, 0));
    const Shape box = RoundedRect({40, 118}, {216, 212}, 12);
    const Shape chest = Union(lid, box);
    canvas.Shadow(chest, {0, 8}, 8, WithAlpha(Ink, 0.45f));
    canvas.Fill(Grow(chest, 5), Hex("#3E2414"));
    canvas.Fill(box, Linear({0, 118}, Wood, {0, 212}, WoodDark));
    canvas.Fill(lid, Linear({0, 56}, Hex("#B47440"), {0, 122}, Wood));
    for (float y : {140.0f, 164.0f, 188.0f}) {
        // Clipped to the box because the thickness at the ends of the lines would otherwise stick
        // out of its sides.
        canvas.Fill(Intersect(Segment({40, y}, {216, y}, 2), box), WithAlpha(Hex("#3E2414"), 0.5f));
    }
    // One gradient over the whole chest serves the straps and the lock plate, so metal at the same
    // height has the same shade.
    const Paint gold = Linear({0, 50}, Hex("#FFE27A"), {0, 212}, GoldDark);
    // The straps start at y = 40, above the lid, and are trimmed to its curve here. Growing the
    // trim shape by 1 lets the metal lap over the edge of the wood, leaving 4 of the 5 pixels of
    // dark border.
    canvas.Fill(Intersect(Union({Segment({62, 40}, {62, 214}, 16), Segment({194, 40}, {194, 214}, 16),
                                 Segment({30, 117}, {226, 117}, 10)}),
                          Grow(chest, 1)),
                gold);
    const Shape plate = RoundedRect({110, 104}, {146, 148}, 6);
    canvas.Fill(Grow(plate, 3), GoldEdge);
    canvas.Fill(plate, gold);
    canvas.Fill(Union(Circle({128, 120}, 5), Polygon({{125, 122}, {131, 122}, {133, 136}, {123, 136}})), Ink);
    for (Vec2 stud : {Vec2{62, 140}, Vec2{62, 190}, Vec2{194, 140}, Vec2{194, 190}}) {
        canvas.Fill(Circle(stud, 4), Hex("#FFF1B8"));
    }
    Gloss(canvas, lid, {128, 112}, 92, 0.22f);
}

void MoneyPile(Canvas& canvas) {
    const Vec2 c(128, 150);
    canvas.Shadow(Ellipse({128, 196}, {100, 22}), {0, 4}, 10, WithAlpha(Ink, 0.4f));
    // Back to front: the top row lies farthest; the standing coin sinks into the pile.
    const float rows[][3] = {{-10, 118, 1}, {-24, 140, 2}, {-46, 160, 3}, {-70, 178, 4}};
    // A row holds its left end relative to the centre, its height and a count. The row {-46, 160,
    // 3} gives 7 coins from x = 82 to 174, about 15.3 apart. With a radius of 24 they overlap
    // heavily, and later ones cover earlier ones. The count must be at least 1, as the spacing
    // divides by it.
    for (const auto& row : rows) {
        const int count = static_cast<int>(row[2]);
        // The inclusive bound makes the number of coins odd, so both ends of a row get the same
        // downward jitter and the row stays symmetrical.
        for (int i = 0; i <= count * 2; ++i) {
            const float x =
                c.x + row[0] + static_cast<float>(i) * (-row[0] * 2) / static_cast<float>(count * 2);
            const float jitter = (i % 2 == 0) ? 4.0f : -3.0f;
            look::FlatCoin(canvas, {x, row[1] + jitter}, 24);
        }
        // The single row with count 1 marks the moment for the standing coin. It reaches down to y
        // = 126, and the following rows start at about 113, so they paint over its foot.
        if (row[2] == 1) {
            look::Coin(canvas, {150, 92}, 34);
        }
    }
    for (Vec2 spark : {Vec2{70, 96}, Vec2{198, 70}, Vec2{110, 52}}) {
        canvas.Fill(Star(spark, 12, 3, 4), Color::White());
    }
}

}  // namespace

// Sizes here must agree with the painters: Button and BarFill measure the canvas, while the others
// place their shapes at fixed pixels.
std::vector<Picture> InterfacePictures() {
    return {
        {"Sprites/UI/Coin", 128, 128,
         [](Canvas& canvas, Supplies&) {
             canvas.Shadow(Circle({64, 64}, 56), {0, 4}, 5, WithAlpha(Ink, 0.35f));
             look::Coin(canvas, {64, 62}, 54);
         }},
        {"Sprites/UI/Panel", 256, 256,
         [](Canvas& canvas, Supplies&) {
             DrawPlate(canvas, {.min = {16, 12},
                                .max = {240, 236},
                                .radius = 44,
                                .face = Paper,
                                .outline = Hex("#8A6A44"),
                                .outlineWidth = 5,
                                .shadow = 0.4f});
             // The thin line runs 12 pixels inside the plate on all four sides.
             canvas.Fill(Outline(RoundedRect({28, 24}, {228, 224}, 34), 2), Hex("#E8D6AE"));
         }},
        {"Sprites/UI/CounterBackground", 256, 128,
         [](Canvas& canvas, Supplies&) {
             // The plate is 104 tall with radius 52, so its ends are half circles. They end at 8 +
             // 52 = 60 from the top and 16 + 52 = 68 from the bottom, which are the slice corners
             // and together take up the whole height.
             DrawPlate(canvas, {.min = {10, 8},
                                .max = {246, 112},
                                .radius = 52,
                                .face = Hex("#2C3242"),
                                .outline = Hex("#151821"),
                                .outlineWidth = 4,
                                .gloss = 0.12f});
         }},
        {"Sprites/UI/ItemSlot", 128, 128,
         [](Canvas& canvas, Supplies&) {
             DrawPlate(canvas, {.min = {8, 6},
                                .max = {120, 116},
                                .radius = 22,
                                .face = Hex("#E6DCC4"),
                                .outline = Hex("#9C8460"),
                                .outlineWidth = 4,
                                .lip = 6,
                                .shadow = 0.25f});
         }},
        {"Sprites/UI/ItemSelected", 128, 128, [](Canvas& canvas, Supplies&) { ItemSelected(canvas); }},
        {"Sprites/UI/ButtonGreen", 256, 128, [](Canvas& canvas, Supplies&) { Button(canvas, Go, 32); }},
        {"Sprites/UI/ButtonRed", 256, 128, [](Canvas& canvas, Supplies&) { Button(canvas, Back, 32); }},
        {"Sprites/UI/ButtonGold", 256, 128, [](Canvas& canvas, Supplies&) { Button(canvas, Gold, 32); }},
        {"Sprites/UI/ButtonGrey", 256, 128,
         [](Canvas& canvas, Supplies&) { Button(canvas, Hex("#9AA0A8"), 32); }},
        {"Sprites/UI/SwitchUpgrade", 320, 140, [](Canvas& canvas, Supplies&) { Button(canvas, Go, 59); }},
        {"Sprites/UI/SwitchOverview", 320, 140, [](Canvas& canvas, Supplies&) { Button(canvas, Back, 59); }},
        {"Sprites/UI/BarFrame", 256, 64,
         [](Canvas& canvas, Supplies&) {
             const Shape bar = RoundedRect({4, 6}, {252, 58}, 26);
             canvas.Shadow(bar, {0, 2}, 3, WithAlpha(Ink, 0.3f));
             canvas.Fill(Grow(bar, 0), Ink);
             // Shrinking by 4 leaves a dark rim of 4 pixels around the pale trough.
             canvas.Fill(Grow(bar, -4), Linear({0, 10}, Hex("#D8D2C4"), {0, 30}, Color::White()));
         }},
        {"Sprites/UI/BarFillGold", 256, 48, [](Canvas& canvas, Supplies&) { BarFill(canvas, Gold); }},
        {"Sprites/UI/BarFillBlue", 256, 48, [](Canvas& canvas, Supplies&) { BarFill(canvas, Sea); }},
        {"Sprites/UI/BarFillGreen", 256, 48, [](Canvas& canvas, Supplies&) { BarFill(canvas, Go); }},
        {"Sprites/UI/ShipIcon", 128, 128, [](Canvas& canvas, Supplies&) { ShipIcon(canvas); }},
        {"Sprites/UI/Lock", 128, 128, [](Canvas& canvas, Supplies&) { LockBadge(canvas); }},
        {"Sprites/UI/Plus", 128, 128, [](Canvas& canvas, Supplies&) { PlusBadge(canvas); }},
        {"Sprites/UI/Chest", 256, 256, [](Canvas& canvas, Supplies&) { Chest(canvas); }},
        {"Sprites/UI/MoneyPile", 256, 256, [](Canvas& canvas, Supplies&) { MoneyPile(canvas); }},
        {"Sprites/World/SelectionRing", 256, 256, [](Canvas& canvas, Supplies&) { SelectionRing(canvas); }},
    };
}

}  // namespace painter
