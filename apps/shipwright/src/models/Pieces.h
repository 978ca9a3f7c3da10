#pragma once
// Small pieces that several models share: each adds itself to a shape, placed
// by its base point (the middle of the bottom) unless said otherwise.

#include "kit/Shape.h"

namespace shipwright {

void AddBarrel(Shape& shape, const Vec3& base, float height, const Color& wood);
// A crate of a size with darker edge boards.
void AddCrate(Shape& shape, const Vec3& base, const Vec3& size, const Color& wood);
void AddLantern(Shape& shape, const Vec3& base, float height);
// A gun on its carriage, muzzle towards -Z (out of the side the camera sees).
void AddCannon(Shape& shape, const Vec3& base, float scale, const Color& metal);
// A pole with a waving flag towards +X.
void AddFlag(Shape& shape, const Vec3& base, float height, const Color& cloth);
void AddRopeCoil(Shape& shape, const Vec3& base, float radius);
void AddSack(Shape& shape, const Vec3& base, float height);
// A hut: walls, a pitched roof along X, a door and lit windows on its -Z face.
struct HutStyle {
    Color wall;
    Color roof;
    Color trim;
    int windows = 1;
};
void AddHut(Shape& shape, const Vec3& base, const Vec3& size, const HutStyle& style);
// A pile of gold coins on a heap.
void AddCoins(Shape& shape, const Vec3& base, float radius, int coins);

}  // namespace shipwright
