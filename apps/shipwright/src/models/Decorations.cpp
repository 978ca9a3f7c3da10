// Decorations a room shows as its level rises: each stands on the origin.

#include "kit/Palette.h"
#include "models/Models.h"
#include "models/Pieces.h"

namespace shipwright {

// Each builder starts an empty shape, adds shared pieces at fixed sizes and returns it by value,
// so no state passes between them.
Shape BuildBarrel() {
    Shape shape;
    AddBarrel(shape, {0, 0, 0}, 0.7f, Palette::Wood);
    return shape;
}

Shape BuildCrate() {
    Shape shape;
    AddCrate(shape, {0, 0, 0}, {0.6f, 0.6f, 0.6f}, Palette::WoodLight);
    return shape;
}

Shape BuildLantern() {
    Shape shape;
    AddLantern(shape, {0, 0, 0}, 0.45f);
    return shape;
}

Shape BuildFlag() {
    Shape shape;
    shape.Cylinder({0, 0, 0}, 0.08f, 0.14f, 0.12f, 6, Palette::WoodDark);
    // The pole starts at 0.08, the top of its round foot.
    AddFlag(shape, {0, 0.08f, 0}, 1.4f, Palette::Red);
    return shape;
}

Shape BuildRopeCoil() {
    Shape shape;
    AddRopeCoil(shape, {0, 0, 0}, 0.32f);
    return shape;
}

Shape BuildSacks() {
    Shape shape;
    AddSack(shape, {0, 0, 0}, 0.45f);
    AddSack(shape, {0.32f, 0, 0.12f}, 0.38f);
    // Raised by 0.3 and set between the other two, so it lies on top of them.
    AddSack(shape, {0.12f, 0.3f, 0.05f}, 0.36f);
    return shape;
}

}  // namespace shipwright
