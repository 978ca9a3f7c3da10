#pragma once
// Look: the game's palette and the few drawing habits its pictures share
// (raised plates, badges, stars), so every picture speaks the same style.

#include <vector>

#include "painter/Canvas.h"

namespace painter::look {

inline const Color SeaDeep = Hex("#165E8A");
inline const Color Sea = Hex("#2480AA");
inline const Color Sky = Hex("#96CDEB");
inline const Color Wood = Hex("#966034");
inline const Color WoodDark = Hex("#704424");
inline const Color Sail = Hex("#F5ECD6");
inline const Color Gold = Hex("#F6C440");
inline const Color GoldDark = Hex("#C98F1C");
inline const Color GoldEdge = Hex("#7A4A12");
inline const Color Ink = Hex("#202430");
inline const Color Paper = Hex("#FDF6E4");
inline const Color Go = Hex("#56B25C");
inline const Color Back = Hex("#D45446");
inline const Color Iron = Hex("#5E6670");

// A rounded plate that stands off the page: soft shadow, outline, a face
// lighter at the top, a darker lip along the bottom and a gloss band.
struct Plate {
    Vec2 min;
    Vec2 max;
    float radius = 24;
    Color face = Paper;
    Color outline = Ink;
    float outlineWidth = 4;
    float lip = 0;         // height of the darker bottom lip
    float gloss = 0.0f;    // opacity of the top gloss
    float shadow = 0.35f;  // opacity of the drop shadow
};
void DrawPlate(Canvas& canvas, const Plate& plate);

// A star of n points.
Shape Star(Vec2 centre, float outer, float inner, int points, float degrees = 0);
// A white crescent of gloss over the upper left of a round shape.
void Gloss(Canvas& canvas, const Shape& within, Vec2 centre, float radius, float opacity);
// A gold coin seen face on.
void Coin(Canvas& canvas, Vec2 centre, float radius);
// A coin lying flat, seen from above at an angle (for piles).
void FlatCoin(Canvas& canvas, Vec2 centre, float radius);

}  // namespace painter::look
