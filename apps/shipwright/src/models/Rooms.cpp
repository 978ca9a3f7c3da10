// The seven rooms of each ship module. A room stands on the deck with its
// base at the origin and its front (door, guns) to -Z, the side the camera
// sees. Each module builds the same kind of room larger and richer: the
// sloop's in plain wood, the brig's painted, the galleon's with gold.

#include <cmath>
#include <stdexcept>

#include "kit/Palette.h"
#include "models/Models.h"
#include "models/Pieces.h"

namespace shipwright {

namespace {

// Turns a module number and a room name into a finished Shape. StyleOf settles the colours, the
// scale and the tier once; BuildRoom then opens a single scaled Place and hands the shape to the
// builder that matches the name. The builders append their pieces to that shape in unscaled units
// and never apply style.scale themselves, so a room's parts stay in proportion from module to
// module. Extras hang on the tests style.module >= 2 and >= 3, so a higher tier keeps the extras
// of the lower one and adds its own.
struct RoomStyle {
    // Holds 1, 2 or 3 because StyleOf fills it in. The builders compare it as a tier and also
    // count guns, windows and swords from it.
    int module;
    // Multiplied by DeckScale in BuildRoom, the one place that reads it.
    float scale;
    HutStyle hut;
    Color metal;
};

// Any number other than 1 or 2 falls to the default case and is stored as 3, so a module of 0
// gives the richest room and not an error. This keeps the counts taken from style.module positive:
// at least one gun in Cannons and three swords in Armory.
RoomStyle StyleOf(int module) {
    switch (module) {
        case 1:
            return {1, 0.75f, {Palette::Wood, Palette::Rope, Palette::WoodDark, 1}, Palette::Iron};
        case 2:
            return {2, 0.9f, {Palette::WoodLight, Palette::Red, Palette::Sail, 2}, Palette::Iron};
        default:
            return {3, 1.05f, {Palette::Paper, Hex(0x8A2F26), Palette::Gold, 2}, Palette::GoldDark};
    }
}

// The hut is 1.5 high, and the flag and the gold ball of the third tier are placed at that same
// height, so they have to move with it.
void CaptainsCabin(Shape& shape, const RoomStyle& style) {
    AddHut(shape, {0, 0, 0}, {1.8f, 1.5f, 1.3f}, style.hut);
    AddLantern(shape, {0.98f, 0, -0.75f}, 0.38f);
    if (style.module >= 2) {
        // A small porch with a rail.
        shape.Box({-0.95f, 0, -1.05f}, {0.95f, 0.06f, -0.65f}, Palette::Deck);
        // Five posts would stand 0.45 apart from -0.9 to 0.9. Post 1, at x = -0.45, is left out to
        // open a way in.
        for (int i = 0; i <= 4; ++i) {
            const float x = -0.9f + 1.8f * static_cast<float>(i) / 4.0f;
            if (i != 1) {
                shape.Rod({x, 0.06f, -1.02f}, {x, 0.42f, -1.02f}, 0.025f, 0.025f, 4, style.hut.trim);
            }
        }
        // The rail starts at 0.2 - 0.95 + 0.4 = -0.35, past the missing post, so the gap between
        // it and the post at -0.9 stays open.
        shape.Rod({0.2f - 0.95f + 0.4f, 0.42f, -1.02f}, {0.9f, 0.42f, -1.02f}, 0.03f, 0.03f, 4,
                  style.hut.trim);
    }
    if (style.module >= 3) {
        AddFlag(shape, {0.6f, 1.5f, 0}, 0.8f, Palette::Red);
        shape.Ball({-1.02f, 1.5f, 0}, Vec3(0.09f), 6, 3, Palette::Gold);
    }
}

void CrewCabin(Shape& shape, const RoomStyle& style) {
    HutStyle hut = style.hut;
    // Changed on a copy, since the style is shared and const. The tiers get 3, 4 and 5 windows.
    hut.windows = 2 + style.module;
    AddHut(shape, {0, 0, 0}, {2.1f, 1.2f, 1.2f}, hut);
    // A hammock slung between two posts beside the cabin.
    const float x = 1.35f;
    shape.Rod({x, 0, -0.45f}, {x, 0.95f, -0.45f}, 0.04f, 0.04f, 4, Palette::WoodDark);
    shape.Rod({x + 0.9f, 0, -0.45f}, {x + 0.9f, 0.95f, -0.45f}, 0.04f, 0.04f, 4, Palette::WoodDark);
    // The corners lie between the posts at 1.35 and 2.25, 0.15 below their tops, and the cloth is
    // centred on the posts' line at z = -0.45.
    shape.Cloth({x + 0.05f, 0.8f, -0.6f}, {x + 0.85f, 0.8f, -0.6f}, {x + 0.85f, 0.8f, -0.3f},
                {x + 0.05f, 0.8f, -0.3f}, {0, -0.3f, 0}, 3, 1,
                style.module == 1 ? Palette::Sail : Palette::Red);
    if (style.module >= 2) {
        shape.Box({-0.9f, 0, -0.95f}, {-0.1f, 0.3f, -0.75f}, Palette::WoodLight);  // a bench
        AddSack(shape, {0.3f, 0, -0.85f}, 0.35f);
    }
    if (style.module >= 3) {
        AddLantern(shape, {-1.15f, 0, -0.7f}, 0.36f);
    }
}

// The goods are stacked by hand-set heights. The frame is 0.1 thick, so the lowest goods start at
// y = 0.1, and a change to a lower piece has to be carried up to whatever stands on it.
void Storage(Shape& shape, const RoomStyle& style) {
    shape.Box({-1.0f, 0, -0.7f}, {1.0f, 0.1f, 0.7f}, Palette::WoodDark);  // the hatch's frame
    AddCrate(shape, {-0.5f, 0.1f, 0.1f}, {0.7f, 0.6f, 0.7f}, Palette::WoodLight);
    AddCrate(shape, {0.25f, 0.1f, 0.15f}, {0.6f, 0.55f, 0.6f}, Palette::Wood);
    AddBarrel(shape, {0.7f, 0.1f, -0.35f}, 0.65f, Palette::Wood);
    AddSack(shape, {-0.1f, 0.1f, -0.4f}, 0.4f);
    if (style.module >= 2) {
        // Stands on the first crate: 0.1 + 0.6 = 0.7. Its own top, at 0.7 + 0.45 = 1.15, is where
        // the third tier puts the coins.
        AddCrate(shape, {-0.45f, 0.7f, 0.15f}, {0.5f, 0.45f, 0.5f}, Palette::Wood);
        AddBarrel(shape, {-0.85f, 0.1f, -0.45f}, 0.55f, Shade(Palette::Wood, -0.1f));
    }
    if (style.module >= 3) {
        AddCrate(shape, {0.25f, 0.65f, 0.15f}, {0.45f, 0.4f, 0.45f}, Palette::GoldDark);
        AddCoins(shape, {-0.42f, 1.15f, 0.15f}, 0.18f, 3);
    }
}

// The row of guns is centred on x = 0, and the shot pile moves outwards with the number of guns.
// It sits at 0.63, 1.06 or 1.49, which keeps it about 0.63 from the middle of the last gun.
void Cannons(Shape& shape, const RoomStyle& style) {
    const int guns = style.module;
    for (int i = 0; i < guns; ++i) {
        // Three guns stand at -0.85, 0 and 0.85, two at -0.425 and 0.425, and a single one at 0.
        const float x = (static_cast<float>(i) - static_cast<float>(guns - 1) * 0.5f) * 0.85f;
        AddCannon(shape, {x, 0, 0}, 1.0f, style.metal);
    }
    // Shot piled beside the guns.
    const float x = static_cast<float>(guns) * 0.43f + 0.2f;
    const float r = 0.09f;
    // Rows of 3, 2 and 1 balls, each centred over the one below. A row rises by 1.6 radii, less
    // than a ball's full width, so the upper balls settle into the hollows.
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 3 - row; ++i) {
            const float px = x + (static_cast<float>(i) - static_cast<float>(2 - row) * 0.5f) * r * 2.05f;
            shape.Ball({px, r + static_cast<float>(row) * r * 1.6f, 0.1f}, Vec3(r), 6, 3, Palette::Iron);
        }
    }
    if (style.module >= 2) {
        AddBarrel(shape, {x, 0, 0.55f}, 0.5f, Palette::Hull);  // powder
    }
}

void Kitchen(Shape& shape, const RoomStyle& style) {
    HutStyle hut = style.hut;
    hut.windows = 1;
    AddHut(shape, {0, 0, 0.15f}, {1.4f, 1.3f, 1.1f}, hut);
    // Chimney with a puff of smoke.
    shape.BoxAt({0.35f, 1.35f, 0.35f}, {0.22f, 0.6f, 0.22f}, Palette::Rock);
    // The chimney's top is at 1.35 + 0.3 = 1.65, so the first puff, reaching down to 1.69, floats
    // just clear of it.
    shape.Ball({0.38f, 1.85f, 0.35f}, Vec3(0.16f), 6, 3, Hex(0xE8E8E8));
    shape.Ball({0.5f, 2.1f, 0.4f}, Vec3(0.12f), 6, 3, Hex(0xF4F4F4));
    // A pot over a fire in front.
    const Vec3 fire{0.95f, 0, -0.55f};
    shape.Cylinder(fire, 0.06f, 0.28f, 0.26f, 7, Palette::Rock);
    // A top radius of 0 makes the flame a cone. It starts on the hearth at 0.06 and ends at 0.28,
    // above the pot's underside at 0.36 - 0.17 = 0.19, so the fire touches the pot.
    shape.Cylinder(fire + Vec3(0, 0.06f, 0), 0.22f, 0.16f, 0, 5, Hex(0xF08A30));
    shape.Cylinder(fire + Vec3(0.04f, 0.06f, 0.03f), 0.14f, 0.09f, 0, 4, Palette::Gold);
    shape.Ball(fire + Vec3(0, 0.36f, 0), {0.22f, 0.17f, 0.22f}, 8, 4,
               style.module >= 3 ? Palette::Copper : Palette::Iron);
    shape.Cylinder(fire + Vec3(0, 0.46f, 0), 0.03f, 0.18f, 0.18f, 8, Hex(0xC4764A));  // stew
    if (style.module >= 2) {
        AddBarrel(shape, {-0.95f, 0, -0.45f}, 0.55f, Palette::Wood);
        AddSack(shape, {-0.55f, 0, -0.7f}, 0.32f);
    }
    if (style.module >= 3) {
        AddSack(shape, {-1.0f, 0, 0.1f}, 0.36f);
    }
}

void Armory(Shape& shape, const RoomStyle& style) {
    HutStyle hut = style.hut;
    hut.windows = 0;
    AddHut(shape, {0, 0, 0.2f}, {1.6f, 1.35f, 1.0f}, hut);
    // A weapon rack before the shed: two uprights, a crossbar, swords hung on it.
    const float z = -0.55f;
    shape.Rod({-0.75f, 0, z}, {-0.75f, 0.9f, z}, 0.04f, 0.04f, 4, Palette::WoodDark);
    shape.Rod({0.05f, 0, z}, {0.05f, 0.9f, z}, 0.04f, 0.04f, 4, Palette::WoodDark);
    shape.Rod({-0.8f, 0.85f, z}, {0.1f, 0.85f, z}, 0.035f, 0.035f, 4, Palette::WoodDark);
    const int swords = 2 + style.module;
    for (int i = 0; i < swords; ++i) {
        // Spreads the swords evenly from -0.62 to -0.06, inside the uprights. The division needs
        // at least two swords, and the smallest tier has three.
        const float x = -0.62f + 0.56f * static_cast<float>(i) / static_cast<float>(swords - 1);
        shape.BoxAt({x, 0.5f, z - 0.03f}, {0.05f, 0.55f, 0.015f}, Palette::Steel);
        shape.BoxAt({x, 0.8f, z - 0.03f}, {0.16f, 0.04f, 0.04f},
                    style.module >= 3 ? Palette::Gold : Palette::Iron);
        shape.BoxAt({x, 0.86f, z - 0.03f}, {0.04f, 0.1f, 0.04f}, Palette::WoodDark);
    }
    // A round shield on the shed's face.
    shape.Place(Move({0.45f, 0.55f, -0.32f}) * TurnX(-90), [&] {
        // Cylinders are built upwards along Y; the turn of -90 degrees points that axis to -Z, so
        // the disc faces the viewer. The boss starts at 0.05, on top of the disc's thickness.
        shape.Cylinder({0, 0, 0}, 0.05f, 0.3f, 0.3f, 10, style.module >= 2 ? Palette::Red : Palette::Wood);
        shape.Cylinder({0, 0.05f, 0}, 0.04f, 0.09f, 0.05f, 8, Palette::Gold);
    });
    if (style.module >= 2) {
        // Crossed muskets above the door.
        shape.Rod({-0.35f, 0.7f, -0.33f}, {0.2f, 1.02f, -0.33f}, 0.025f, 0.025f, 4, Palette::WoodDark);
        shape.Rod({-0.35f, 1.02f, -0.33f}, {0.2f, 0.7f, -0.33f}, 0.025f, 0.025f, 4, Palette::WoodDark);
    }
    if (style.module >= 3) {
        AddCrate(shape, {1.1f, 0, -0.3f}, {0.5f, 0.4f, 0.5f}, Palette::GoldDark);
    }
}

void Repair(Shape& shape, const RoomStyle& style) {
    // A workbench with a saw and a hammer, planks stacked beside it.
    shape.Box({-0.7f, 0.6f, -0.35f}, {0.7f, 0.7f, 0.35f}, Palette::WoodLight);
    for (float x : {-0.62f, 0.62f}) {
        for (float z : {-0.28f, 0.28f}) {
            shape.BoxAt({x, 0.3f, z}, {0.08f, 0.6f, 0.08f}, Palette::WoodDark);
        }
    }
    // Lies 0.01 above the bench top at 0.7, so the two flat surfaces do not coincide and flicker.
    shape.Face({{-0.4f, 0.71f, -0.1f}, {0.1f, 0.71f, -0.1f}, {0.1f, 0.71f, 0.05f}}, Palette::Steel,
               {0, 1, 0});
    shape.BoxAt({-0.48f, 0.74f, -0.05f}, {0.16f, 0.06f, 0.1f}, Palette::Wood);
    shape.BoxAt({0.35f, 0.73f, 0.0f}, {0.3f, 0.04f, 0.05f}, Palette::Wood);
    shape.BoxAt({0.48f, 0.76f, 0.0f}, {0.06f, 0.1f, 0.14f}, Palette::Iron);
    // Planks are 0.055 thick at a step of 0.06, which leaves a thin gap, and odd ones shift by
    // 0.04 along Z so the stack looks uneven.
    for (int i = 0; i < 4; ++i) {
        const float y = 0.06f * static_cast<float>(i);
        shape.BoxAt({1.25f, y + 0.03f, static_cast<float>(i % 2) * 0.04f}, {0.3f, 0.055f, 1.3f},
                    i % 2 ? Palette::Wood : Palette::WoodLight);
    }
    AddBarrel(shape, {-1.15f, 0, 0.1f}, 0.6f, Hex(0x3A3430));  // tar
    if (style.module >= 2) {
        // A spare ship's wheel leaning on the bench.
        shape.Place(Move({0.2f, 0.42f, -0.5f}) * TurnX(-80), [&] {
            shape.Ring({0, 0, 0}, 0.32f, 0.035f, 10, 3, Palette::Wood);
            // Four rods through the hub give eight spokes. They reach 0.42, past the rim at 0.32,
            // to form the handles, and the hub's height of 0.42 brings the lowest handle down to
            // the deck.
            for (int i = 0; i < 4; ++i) {
                const float a = static_cast<float>(i) * 3.14159265f / 4;
                shape.Rod({std::sin(a) * 0.42f, 0, std::cos(a) * 0.42f},
                          {-std::sin(a) * 0.42f, 0, -std::cos(a) * 0.42f}, 0.025f, 0.025f, 4,
                          Palette::WoodDark);
            }
        });
    }
    if (style.module >= 3) {
        // A hoist: a post, an arm and a rope with a hook.
        shape.Rod({-0.9f, 0, 0.5f}, {-0.9f, 2.0f, 0.5f}, 0.07f, 0.06f, 5, Palette::WoodDark);
        shape.Rod({-1.0f, 1.9f, 0.5f}, {0.3f, 1.9f, 0.5f}, 0.05f, 0.05f, 5, Palette::WoodDark);
        shape.Rod({0.2f, 1.9f, 0.5f}, {0.2f, 1.1f, 0.5f}, 0.015f, 0.015f, 3, Palette::Rope);
        shape.BoxAt({0.2f, 1.05f, 0.5f}, {0.08f, 0.1f, 0.04f}, Palette::Gold);
    }
}

}  // namespace

// The type must match one of the seven names exactly, including case. Anything else throws
// std::invalid_argument from inside the Place callback, and no shape is returned.
Shape BuildRoom(int module, const std::string& type) {
    const RoomStyle style = StyleOf(module);
    Shape shape;
    shape.Place(Scale(Vec3(style.scale * DeckScale)), [&] {
        if (type == "CaptainsCabin") {
            CaptainsCabin(shape, style);
        } else if (type == "CrewCabin") {
            CrewCabin(shape, style);
        } else if (type == "Storage") {
            Storage(shape, style);
        } else if (type == "Cannons") {
            Cannons(shape, style);
        } else if (type == "Kitchen") {
            Kitchen(shape, style);
        } else if (type == "Armory") {
            Armory(shape, style);
        } else if (type == "Repair") {
            Repair(shape, style);
        } else {
            throw std::invalid_argument("no room of the type \"" + type + "\"");
        }
        // Reached only after a builder has run, so each room that is returned carries this marker.
        shape.AddMarker("Focus", {0, 0.8f, 0});
    });
    return shape;
}

}  // namespace shipwright
