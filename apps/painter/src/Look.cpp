/*
 * Draws the ornaments shared by the pictures: plates, stars, highlights and coins. All but the
 * star, which is returned as a shape, go straight to the caller's canvas as a stack of fills in
 * which later ones cover earlier ones, so the order of the calls is the layering. The coins take
 * their measures as fractions of the radius and scale as a whole. A larger y is lower in the
 * picture.
 */
#include "painter/Look.h"

#include <cmath>

namespace painter::look {

void DrawPlate(Canvas& canvas, const Plate& plate) {
    const Shape body = RoundedRect(plate.min, plate.max, plate.radius);
    const float height = plate.max.y - plate.min.y;
    if (plate.shadow > 0) {
        canvas.Shadow(body, {0, height * 0.06f + 2}, 6 + height * 0.04f, WithAlpha(Ink, plate.shadow));
    }
    // The outline straddles the plate's edge: a width of 6 reaches 3 outside and 3 inside. It is
    // filled as a solid shape, so the face has to come after it.
    canvas.Fill(Grow(body, plate.outlineWidth * 0.5f), plate.outline);
    const Shape face = Grow(body, -plate.outlineWidth * 0.5f);
    if (plate.lip > 0) {
        // The dark face goes down first and a lighter top that ends higher by lip covers it,
        // leaving a dark strip along the bottom as the plate's thickness.
        canvas.Fill(face, Lighter(plate.face, -0.32f));
        const Shape top =
            RoundedRect(plate.min + Vec2(plate.outlineWidth * 0.5f),
                        plate.max - Vec2(plate.outlineWidth * 0.5f, plate.outlineWidth * 0.5f + plate.lip),
                        plate.radius - plate.outlineWidth * 0.5f);
        canvas.Fill(top, Linear(plate.min, Lighter(plate.face, 0.12f), {plate.min.x, plate.max.y - plate.lip},
                                Lighter(plate.face, -0.04f)));
    } else {
        canvas.Fill(face, Linear(plate.min, Lighter(plate.face, 0.10f), {plate.min.x, plate.max.y},
                                 Lighter(plate.face, -0.06f)));
    }
    if (plate.gloss > 0) {
        const float inset = plate.outlineWidth + 4;
        const float glossBottom = plate.min.y + (height - plate.lip) * 0.45f;
        const Shape band = RoundedRect(plate.min + Vec2(inset + plate.radius * 0.3f, inset),
                                       {plate.max.x - inset - plate.radius * 0.3f, glossBottom},
                                       std::max(2.0f, plate.radius - inset));
        canvas.Fill(band, Linear(plate.min, WithAlpha(Color::White(), plate.gloss),
                                 {plate.min.x, glossBottom}, WithAlpha(Color::White(), 0.0f)));
    }
}

Shape Star(Vec2 centre, float outer, float inner, int points, float degrees) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate 180 / points degrees apart, 36 for five points. The -90 makes
        // the first tip point straight up when degrees is 0.
        const float angle = glm::radians(degrees - 90.0f + 180.0f * static_cast<float>(i) / points);
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * r);
    }
    return Polygon(std::move(corners));
}

void Gloss(Canvas& canvas, const Shape& within, Vec2 centre, float radius, float opacity) {
    // Cutting away an equal circle shifted right and down leaves a crescent at the upper left,
    // about 0.39 of the radius at its widest.
    const Shape crescent =
        Subtract(Circle(centre, radius), Circle(centre + Vec2(radius * 0.25f, radius * 0.3f), radius));
    canvas.Fill(Intersect(crescent, within), WithAlpha(Color::White(), opacity));
}

void Coin(Canvas& canvas, Vec2 centre, float radius) {
    const Shape rim = Circle(centre, radius);
    canvas.Fill(Grow(rim, radius * 0.05f), GoldEdge);
    canvas.Fill(rim, Linear(centre - Vec2(0, radius), Hex("#FFD865"), centre + Vec2(0, radius), GoldDark));
    const Shape face = Circle(centre, radius * 0.8f);
    canvas.Fill(face, Radial(centre - Vec2(radius * 0.3f), radius * 1.3f, Hex("#FFEB9A"), Gold));
    canvas.Fill(Ring(centre, radius * 0.8f, radius * 0.05f), Hex("#D89A26"));
    const Shape star = Star(centre, radius * 0.48f, radius * 0.22f, 5);
    // The pale copy lies slightly lower and is drawn first, so just a thin light edge shows
    // beneath the star.
    canvas.Fill(Moved(star, Vec2(0, radius * 0.04f)), Hex("#FFF1B8"));
    canvas.Fill(star, Hex("#DD9E2A"));
    Gloss(canvas, face, centre, radius * 0.8f, 0.35f);
}

void FlatCoin(Canvas& canvas, Vec2 centre, float radius) {
    const Vec2 radii(radius, radius * 0.45f);
    const float thickness = radius * 0.22f;
    // The coin's side: the top ellipse repeated lower down, with a rectangle closing the gap
    // between the two.
    const Shape edge = Union(Ellipse(centre + Vec2(0, thickness), radii),
                             RoundedRect(centre - Vec2(radius, 0), centre + Vec2(radius, thickness), 0));
    canvas.Fill(Grow(edge, radius * 0.06f), GoldEdge);
    canvas.Fill(edge, GoldDark);
    const Shape top = Ellipse(centre, radii);
    canvas.Fill(top, Linear(centre - Vec2(radius, 0), Hex("#FFE27A"), centre + Vec2(radius, 0), Gold));
    canvas.Fill(Outline(Ellipse(centre, radii * 0.72f), radius * 0.06f), Hex("#E0A82E"));
}

}  // namespace painter::look
