// The three forms of the player's ship. A hull is lofted from sections along
// the keel (bow at +X, the side the camera sees at -Z, the waterline at y = 0);
// decks, castles, masts, yards and sails stand on it.

#include <cmath>

#include "kit/Palette.h"
#include "models/Models.h"
#include "models/Pieces.h"

namespace shipwright {

namespace {

// Builds the mesh and named markers of a ship in one of three forms. BuildShip picks a form
// function, which fills a HullPlan and hands it to the Add functions; these append faces, rods,
// cloth and markers to the one Shape passed by reference. They share no other state: each part
// asks LineAt or DeckAt where the hull is at a fraction t of its length, so a change to the plan
// or to LineAt's curves moves hull, castles, masts and markers together. The same HullPlan must
// therefore go to each part of a ship.
constexpr float Pi = 3.14159265f;

// Heights are measured from the waterline at y = 0, so keel is negative and rail positive. A form
// function overrides the fields it needs and keeps these defaults for the rest. The rises are
// added to rail at the very ends; LineAt fades them out towards mid-ship.
struct HullPlan {
    float length = 8;
    float halfBeam = 1.4f;
    float keel = -0.9f;     // bottom at mid-ship
    float rail = 0.75f;     // rail height at mid-ship
    float bulwark = 0.32f;  // rail above the deck
    float sternRise = 0.35f;
    float bowRise = 0.45f;
    float rake = 0.9f;  // how far the stem leans forward at the rail
    Color stripe = Palette::Sail;
    Color upper = Palette::Wood;
    Color lower = Palette::Hull;
    Color bottom = Palette::RedDark;
    Color trim = Palette::WoodLight;
};

// The hull's outline at one t. The width is a half width, from the centre plane to one side, so
// callers multiply it by side (+1 or -1) to get z. The lean of the stem is not in x; AddHull adds
// it to the skin alone.
struct HullLine {
    float x, width, rail, bottom;
};

// Width, rail and bottom at t (0 stern .. 1 bow).
HullLine LineAt(const HullPlan& plan, float t) {
    HullLine line{};
    line.x = -plan.length * 0.5f + t * plan.length;
    const float widest = 0.42f;
    // The half width grows from 0.72 of halfBeam at the stern to the full beam at t 0.42, then
    // closes to a point at the bow. The max keeps a cosine that rounds just below zero at t 1 away
    // from pow, which would give NaN for a negative base and a fractional power.
    line.width = t < widest
                     ? plan.halfBeam * (0.72f + 0.28f * std::sin(t / widest * Pi * 0.5f))
                     : plan.halfBeam *
                           std::pow(std::max(0.0f, std::cos((t - widest) / (1 - widest) * Pi * 0.5f)), 0.75f);
    // Both rises are squared so that they start level where they meet the flat middle. With the
    // default plan the rail is 0.75 + 0.35 = 1.10 at t 0, 0.75 from t 0.3 to 0.65, and 0.75 + 0.45
    // = 1.20 at t 1.
    const float stern = t < 0.3f ? std::pow(1 - t / 0.3f, 2.0f) : 0.0f;
    const float bow = t > 0.65f ? std::pow((t - 0.65f) / 0.35f, 2.0f) : 0.0f;
    line.rail = plan.rail + plan.sternRise * stern + plan.bowRise * bow;
    // A lift of 1 takes away three quarters of the keel's depth. With a keel of -0.9 the bottom is
    // at -0.225 at the bow, where lift is 1, and at -0.765 at the stern, where lift is 0.08 * 2.5
    // = 0.2.
    const float lift =
        t > 0.78f ? std::pow((t - 0.78f) / 0.22f, 1.6f) : (t < 0.08f ? (0.08f - t) * 2.5f : 0.0f);
    line.bottom = plan.keel * (1 - 0.75f * lift);
    return line;
}

// A flat square facing out along side (+1: +Z, -1: -Z), for windows and ports.
void AddPanel(Shape& shape, const Vec3& centre, float width, float height, float side, const Color& color) {
    // The panel lies flat in the XY plane and does not follow the hull's curve, so the caller must
    // place centre slightly outside the surface behind it.
    const float w = width * 0.5f;
    const float h = height * 0.5f;
    shape.Face(
        {centre + Vec3(-w, -h, 0), centre + Vec3(w, -h, 0), centre + Vec3(w, h, 0), centre + Vec3(-w, h, 0)},
        color, {0, 0, side});
}

// Deck height at t: the rail less the bulwark.
float DeckAt(const HullPlan& plan, float t) {
    // The bulwark has one height along the whole ship, so the deck rises at the ends exactly as
    // the rail does.
    return LineAt(plan, t).rail - plan.bulwark;
}

// Samples the plan at 13 stations, lofts the outer skin through them, then closes the stern and
// lays deck, inner bulwark and rail cap between neighbouring stations. The lines vector keeps the
// sampled outlines so that the inner parts use the same x, width and rail as the sections.
void AddHull(Shape& shape, const HullPlan& plan) {
    constexpr int Count = 12;
    const float stripeDepth = 0.16f;
    std::vector<Section> sections;
    std::vector<HullLine> lines;
    for (int i = 0; i <= Count; ++i) {
        const float t = static_cast<float>(i) / Count;
        const HullLine line = LineAt(plan, t);
        lines.push_back(line);
        // Gives a point of the skin: down runs from 0 at the rail to 1 at the bottom, and
        // widthFactor scales the half width. The lean fades with down, so at t 1 the rail moves
        // forward by the whole rake while the keel point stays in place.
        auto at = [&](float down, float widthFactor, float side) {
            const float y = line.rail + (line.bottom - line.rail) * down;
            // The stem leans forward towards the rail.
            const float lean = t > 0.8f ? plan.rake * std::pow((t - 0.8f) / 0.2f, 1.5f) * (1 - down) : 0.0f;
            return Vec3(line.x + lean, y, side * line.width * widthFactor);
        };
        // Turns the stripe's fixed depth into a fraction of the local hull height, so the stripe
        // stays 0.16 deep where the hull is tall or shallow. At mid-ship in the default plan this
        // is 0.16 / 1.65, about 0.097.
        const float stripe = stripeDepth / std::max(line.rail - line.bottom, 0.1f);
        // The fraction at which the skin reaches y = 0.05, so the bottom colour ends just above
        // the waterline. At mid-ship in the default plan it is 0.7 / 1.65, about 0.42. The clamp
        // keeps the point between the rail and the bottom.
        const float water =
            std::clamp((line.rail - 0.05f) / std::max(line.rail - line.bottom, 0.1f), 0.3f, 0.95f);
        Section section;
        // The points run from the +Z rail down to the keel and up to the -Z rail: five, one shared
        // keel point, then five in reverse. That makes 11 points in each section, and the order
        // must match from section to section for the loft to join them.
        for (float side : {1.0f, -1.0f}) {
            std::vector<Vec3> half{at(0, 1.0f, side), at(stripe, 1.01f, side), at(0.35f, 1.02f, side),
                                   at(water, 0.88f, side), at(water + (1 - water) * 0.55f, 0.52f, side)};
            if (side > 0) {
                section.points.insert(section.points.end(), half.begin(), half.end());
                section.points.push_back(at(1, 0, 1));
            } else {
                section.points.insert(section.points.end(), half.rbegin(), half.rend());
            }
        }
        sections.push_back(section);
    }
    // One colour for each gap between neighbouring points, 10 for 11 points, mirrored about the
    // keel. Adding a point to half adds a gap on both sides, so two colours must be added here as
    // well. No band joins rail to rail, as the deck goes there.
    const std::vector<Color> bands{plan.stripe, plan.upper,  plan.lower, plan.bottom, plan.bottom,
                                   plan.bottom, plan.bottom, plan.lower, plan.upper,  plan.stripe};
    shape.Loft(sections, bands, [&](float x) {
        // The leaning stem reaches past half the length (in the sloop 4.5 + 0.9 = 5.4), so t is
        // clamped to the range LineAt is drawn for. The point returned is on the centre plane,
        // halfway between rail and bottom.
        const float t = std::clamp((x + plan.length * 0.5f) / plan.length, 0.0f, 1.0f);
        const HullLine line = LineAt(plan, t);
        return Vec3(x, (line.rail + line.bottom) * 0.5f, 0);
    });
    // Transom: the stern's flat face.
    shape.Face(sections.front().points, Shade(plan.upper, -0.1f), {-1, 0, 0});

    // Deck planks and the inside of the bulwark, strip by strip.
    for (int i = 0; i < Count; ++i) {
        const float t0 = static_cast<float>(i) / Count;
        const float t1 = static_cast<float>(i + 1) / Count;
        const HullLine a = lines[static_cast<size_t>(i)];
        const HullLine b = lines[static_cast<size_t>(i + 1)];
        const float d0 = DeckAt(plan, t0);
        const float d1 = DeckAt(plan, t1);
        // Alternate strips are a little darker, so the planking shows across the deck.
        const Color deck = i % 2 == 0 ? Palette::Deck : Shade(Palette::Deck, -0.05f);
        shape.Face({{a.x, d0, a.width}, {b.x, d1, b.width}, {b.x, d1, -b.width}, {a.x, d0, -a.width}}, deck,
                   {0, 1, 0});
        for (float side : {1.0f, -1.0f}) {
            shape.Face({{a.x, d0, side * a.width},
                        {b.x, d1, side * b.width},
                        {b.x, b.rail, side * b.width},
                        {a.x, a.rail, side * a.width}},
                       Shade(plan.upper, 0.1f), {0, 0, -side});
            // The rail's cap, a flat board over the bulwark.
            shape.Face({{a.x, a.rail, side * (a.width + 0.06f)},
                        {b.x, b.rail, side * (b.width + 0.06f)},
                        {b.x, b.rail, side * (b.width - 0.1f)},
                        {a.x, a.rail, side * (a.width - 0.1f)}},
                       plan.trim, {0, 1, 0});
        }
    }
    // The inside of the bulwark across the stern, facing forward, and below it the matching piece
    // of cap. The bow needs no such pieces, because the width falls to zero there and the two
    // sides meet.
    const HullLine stern = lines.front();
    shape.Face({{stern.x, DeckAt(plan, 0), stern.width},
                {stern.x, DeckAt(plan, 0), -stern.width},
                {stern.x, stern.rail, -stern.width},
                {stern.x, stern.rail, stern.width}},
               Shade(plan.upper, 0.1f), {1, 0, 0});
    shape.Face({{stern.x - 0.06f, stern.rail, stern.width},
                {stern.x - 0.06f, stern.rail, -stern.width},
                {stern.x + 0.1f, stern.rail, -stern.width},
                {stern.x + 0.1f, stern.rail, stern.width}},
               plan.trim, {0, 1, 0});
    shape.AddMarker("Stern", {stern.x, DeckAt(plan, 0), 0});
}

// A row of gun ports along the side the camera sees (and its twin).
void AddGunPorts(Shape& shape, const HullPlan& plan, int count, float from, float to) {
    for (int i = 0; i < count; ++i) {
        // Spreads the ports evenly with one on each end of the range: 4 from 0.3 to 0.7 stand at
        // 0.3, 0.433, 0.567 and 0.7. A single port goes in the middle, which also avoids dividing
        // by count - 1 = 0.
        const float t =
            from + (to - from) * (count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1));
        const HullLine line = LineAt(plan, t);
        const float y = line.rail - 0.42f;
        for (float side : {1.0f, -1.0f}) {
            // The skin bulges to 1.02 of the half width a third of the way down, so the port
            // starts there and 0.01 further out. The x has no stem lean, so ports belong short of
            // t 0.8, where the lean begins.
            const float z = side * (line.width * 1.02f + 0.01f);
            AddPanel(shape, {line.x, y + 0.02f, z}, 0.42f, 0.36f, side, plan.trim);
            // The dark opening sits 0.005 in front of its frame so that the two do not share a
            // plane. As the frame is centred 0.02 higher, it shows 0.07 above the opening and 0.03
            // below.
            AddPanel(shape, {line.x, y, z + side * 0.005f}, 0.32f, 0.26f, side, Palette::Ink);
            shape.Rod({line.x, y, z}, {line.x, y, z + side * 0.2f}, 0.07f, 0.07f, 4, Palette::Iron);
        }
    }
}

// A raised castle at one end: walls on the deck, its own deck and rail, windows.
void AddCastle(Shape& shape, const HullPlan& plan, float t0, float t1, float height, int windows,
               const Color& wall) {
    const HullLine a = LineAt(plan, t0);
    const HullLine b = LineAt(plan, t1);
    // The walls start from the lower of the two deck ends so that no gap opens under them where
    // the deck slopes. The height counts from there too: for the brig's stern castle the deck is
    // 1.08 at t 0 and about 0.64 at t 0.2, so the top is near 1.39.
    const float deck = std::min(DeckAt(plan, t0), DeckAt(plan, t1));
    // The box has straight sides, so it takes the narrower end's width and a little less to stay
    // inside the bulwarks.
    const float w = std::min(a.width, b.width) * 0.98f;
    const float top = deck + height;
    shape.Box({a.x, deck, -w}, {b.x, top, w}, wall);
    shape.Box({a.x - 0.03f, top, -w - 0.03f}, {b.x + 0.03f, top + 0.06f, w + 0.03f}, Palette::Deck);
    // A low rail round its top, a board on each side seen from both faces.
    for (float side : {-1.0f, 1.0f}) {
        const std::vector<Vec3> board{{a.x, top, side * w},
                                      {b.x, top, side * w},
                                      {b.x, top + 0.26f, side * w},
                                      {a.x, top + 0.26f, side * w}};
        shape.Face(board, plan.trim, {0, 0, side});
        shape.Face(board, Shade(plan.trim, -0.2f), {0, 0, -side});
    }
    for (int i = 0; i < windows; ++i) {
        // Centres each window in an equal share of the wall: two windows stand at a quarter and
        // three quarters of its length. With no windows the loop does not run, so nothing is
        // divided by zero.
        const float x = a.x + (b.x - a.x) * (static_cast<float>(i) + 0.5f) / static_cast<float>(windows);
        for (float side : {-1.0f, 1.0f}) {
            AddPanel(shape, {x, deck + height * 0.55f, side * (w + 0.01f)}, 0.36f, height * 0.5f, side,
                     plan.trim);
            AddPanel(shape, {x, deck + height * 0.55f, side * (w + 0.015f)}, 0.26f, height * 0.38f, side,
                     Palette::Glow);
        }
    }
}

struct MastPlan {
    float t;          // along the hull
    float height;     // above the deck
    int squareSails;  // 0: a fore-and-aft sail instead
    float yard;       // half length of the lowest yard
};

// Adds the mast, its numbered marker and its sails. The form functions number masts from the stern
// forward, so MastTop.1 is the aftmost. With squareSails at 0 the gaff branch returns early, and
// yard and brace have no effect.
void AddMast(Shape& shape, const HullPlan& plan, const MastPlan& mast, int number, const Color& sail,
             float brace) {
    const HullLine line = LineAt(plan, mast.t);
    const float deck = DeckAt(plan, mast.t);
    const Vec3 foot{line.x, deck, 0};
    const Vec3 top = foot + Vec3(0, mast.height, 0);
    // The foot goes 0.1 below the deck so that no gap shows where the deck slopes.
    shape.Rod(foot - Vec3(0, 0.1f, 0), top, 0.13f, 0.07f, 6, Palette::WoodDark);
    shape.AddMarker("MastTop." + std::to_string(number), top);
    if (mast.squareSails == 0) {
        // Gaff mainsail aft of the mast, with boom and gaff.
        const float span = plan.length * 0.36f;
        const Vec3 boomEnd = foot + Vec3(-span, 1.9f, 0);
        const Vec3 gaffEnd = foot + Vec3(-span * 0.85f, mast.height * 0.82f, 0);
        shape.Rod(foot + Vec3(0, 1.9f, 0), boomEnd, 0.06f, 0.05f, 5, Palette::Wood);
        shape.Rod(foot + Vec3(0, mast.height * 0.92f, 0), gaffEnd, 0.05f, 0.04f, 5, Palette::Wood);
        shape.Cloth(foot + Vec3(-0.12f, mast.height * 0.9f, 0), gaffEnd, boomEnd + Vec3(0, 0.06f, 0),
                    foot + Vec3(-0.12f, 2.0f, 0), {0, 0, 0.45f}, 4, 4, sail);
        return;
    }
    // Square sails in tiers, each yard shorter; braced round the mast.
    shape.Place(Move(foot) * TurnY(brace), [&] {
        const float bottom = 1.4f;
        // Shares out the mast between 1.4 above the deck and 0.4 below the top. For the brig's
        // fore mast this is (8.6 - 1.8) / 2 = 3.4 a tier, with sails from 1.4 to 4.53 and from 4.8
        // to 7.93. The early return above keeps the divisor from being zero.
        const float tier = (mast.height - bottom - 0.4f) / static_cast<float>(mast.squareSails);
        for (int i = 0; i < mast.squareSails; ++i) {
            const float y0 = bottom + tier * static_cast<float>(i);
            const float y1 = y0 + tier * 0.92f;
            // Here half0 is half the sail's foot and half1 half its head, where the yard is. With
            // a yard of 1.8 the lowest sail is 1.8 at the foot and 1.44 at the head, on a rod of
            // 1.59. The taper reaches below zero at a seventh tier.
            const float half0 = mast.yard * (1.0f - 0.18f * static_cast<float>(i));
            const float half1 = half0 * 0.8f;
            shape.Rod({0, y1, -half1 - 0.15f}, {0, y1, half1 + 0.15f}, 0.05f, 0.05f, 5, Palette::WoodDark);
            shape.Cloth({0.03f, y1, -half1}, {0.03f, y1, half1}, {0.03f, y0, half0}, {0.03f, y0, -half0},
                        {0.42f, 0, 0}, 3, 3, sail);
        }
        shape.Ring({0, bottom + tier * static_cast<float>(mast.squareSails) - 0.1f, 0}, 0.16f, 0.05f, 8, 3,
                   Palette::WoodDark);
    });
}

// The mastTopX and mastTopY given are where the stay and the jib's head meet the mast. The forms
// pass a point below the real top, from 0.95 of the mast's height in the sloop to 0.8 in the
// galleon.
void AddBowsprit(Shape& shape, const HullPlan& plan, float mastTopX, float mastTopY, const Color& sail) {
    const HullLine bow = LineAt(plan, 1.0f);
    // The root lies 0.6 of the rake ahead of the hull's end, under the leaning stem, and the rod
    // starts 0.5 further aft so that its end is hidden in the bow.
    const Vec3 root{bow.x + plan.rake * 0.6f, bow.rail - 0.05f, 0};
    const Vec3 tip = root + Vec3(plan.length * 0.2f, 0.55f, 0);
    shape.Rod(root - Vec3(0.5f, 0.05f, 0), tip, 0.09f, 0.05f, 5, Palette::WoodDark);
    shape.AddMarker("Bow", tip);
    // A jib from the mast head down to the bowsprit.
    shape.ClothTriangle(tip + Vec3(-0.1f, 0.05f, 0), Vec3(mastTopX + 0.6f, bow.rail + 0.3f, 0),
                        Vec3(mastTopX + 0.15f, mastTopY, 0), {0, 0, 0.35f}, 3, sail);
    shape.Rod(tip, {mastTopX, mastTopY, 0}, 0.02f, 0.02f, 3, Palette::Rope);
}

// Where a room stands: along the hull, on the near (-1) or far (+1) half of
// the deck or in its middle (0), raised onto a castle by raise.
struct RoomSlot {
    const char* type;
    float t;
    float side;
    float raise = 0;
};

// A side of -1 or 1 puts the room halfway between the middle line and the rail. The sloop's
// kitchen, at t 0.33 and side -1, gets x -1.53, deck height 0.43 and z about -0.76.
void AddRoomMarkers(Shape& shape, const HullPlan& plan, const std::vector<RoomSlot>& slots) {
    for (const RoomSlot& slot : slots) {
        const HullLine line = LineAt(plan, slot.t);
        shape.AddMarker(std::string("Room.") + slot.type,
                        {line.x, DeckAt(plan, slot.t) + slot.raise, slot.side * line.width * 0.5f});
    }
}

// Free places on the deck's middle line, between the rooms and the masts.
void AddCrewMarkers(Shape& shape, const HullPlan& plan, const std::vector<float>& places) {
    for (size_t i = 0; i < places.size(); ++i) {
        shape.AddMarker("Crew." + std::to_string(i + 1),
                        {LineAt(plan, places[i]).x, DeckAt(plan, places[i]), 0});
    }
}

void Sloop(Shape& shape) {
    HullPlan plan;
    plan.length = 9;
    plan.halfBeam = 1.55f;
    plan.stripe = Palette::Sail;
    AddHull(shape, plan);
    // No square sails, so AddMast rigs the gaff sail and the yard of 0 is not used.
    const MastPlan mast{0.58f, 6.6f, 0, 0};
    AddMast(shape, plan, mast, 1, Palette::Sail, 0);
    const HullLine line = LineAt(plan, mast.t);
    AddBowsprit(shape, plan, line.x, DeckAt(plan, mast.t) + mast.height * 0.95f, Palette::Sail);
    AddFlag(shape, {line.x, DeckAt(plan, mast.t) + mast.height, 0}, 0.9f, Palette::Red);
    AddRoomMarkers(shape, plan,
                   {{"CaptainsCabin", 0.14f, 0},
                    {"Kitchen", 0.33f, -1},
                    {"Storage", 0.33f, 1},
                    {"Cannons", 0.5f, -1},
                    {"Armory", 0.5f, 1},
                    {"CrewCabin", 0.72f, -1},
                    {"Repair", 0.72f, 1}});
    AddCrewMarkers(shape, plan, {0.25f, 0.42f, 0.84f});
}

void Brig(Shape& shape) {
    HullPlan plan;
    plan.length = 12;
    plan.halfBeam = 1.9f;
    plan.rail = 0.9f;
    plan.keel = -1.1f;
    plan.sternRise = 0.5f;
    plan.stripe = Palette::Gold;
    plan.upper = Hex(0x7A4A2A);
    plan.trim = Palette::Sail;
    AddHull(shape, plan);
    AddCastle(shape, plan, 0.0f, 0.2f, 0.75f, 2, Palette::Wood);
    // The ports begin at 0.3, forward of the castle that ends at 0.2.
    AddGunPorts(shape, plan, 4, 0.3f, 0.7f);
    const MastPlan aft{0.38f, 8.0f, 2, 1.7f};
    const MastPlan fore{0.68f, 8.6f, 2, 1.8f};
    AddMast(shape, plan, aft, 1, Palette::Sail, 28);
    AddMast(shape, plan, fore, 2, Palette::Sail, 28);
    const HullLine line = LineAt(plan, fore.t);
    AddBowsprit(shape, plan, line.x, DeckAt(plan, fore.t) + fore.height * 0.85f, Palette::Sail);
    AddFlag(shape, {line.x, DeckAt(plan, fore.t) + fore.height, 0}, 1.0f, Palette::Red);
    AddFlag(shape, {LineAt(plan, aft.t).x, DeckAt(plan, aft.t) + aft.height, 0}, 1.0f, Palette::Gold);
    AddLantern(shape, {LineAt(plan, 0).x + 0.2f, DeckAt(plan, 0) + 0.75f + 0.06f, 0}, 0.4f);
    AddRoomMarkers(shape, plan,
                   {{"CaptainsCabin", 0.1f, 0, 0.75f},
                    {"Kitchen", 0.29f, -1},
                    {"Storage", 0.29f, 1},
                    {"Cannons", 0.52f, -1},
                    {"Armory", 0.52f, 1},
                    {"CrewCabin", 0.8f, -1},
                    {"Repair", 0.8f, 1}});
    AddCrewMarkers(shape, plan, {0.24f, 0.45f, 0.6f});
}

void Galleon(Shape& shape) {
    HullPlan plan;
    plan.length = 15;
    plan.halfBeam = 2.25f;
    plan.rail = 1.1f;
    plan.keel = -1.3f;
    plan.sternRise = 0.8f;
    plan.bowRise = 0.6f;
    plan.stripe = Palette::Gold;
    plan.upper = Hex(0x8A2F26);
    plan.lower = Palette::Hull;
    plan.trim = Palette::Gold;
    AddHull(shape, plan);
    AddCastle(shape, plan, 0.0f, 0.24f, 1.0f, 3, Hex(0x8A2F26));
    // This castle also starts from the ship's deck, not from the top of the one before, so its
    // height of 1.8 includes the part that stands inside the lower castle.
    AddCastle(shape, plan, 0.0f, 0.12f, 1.8f, 1, Palette::Wood);
    AddCastle(shape, plan, 0.8f, 0.92f, 0.6f, 1, Hex(0x8A2F26));
    AddGunPorts(shape, plan, 6, 0.26f, 0.76f);
    const MastPlan mizzen{0.28f, 8.0f, 0, 0};
    const MastPlan main{0.5f, 11.0f, 3, 2.2f};
    const MastPlan fore{0.72f, 9.6f, 2, 2.0f};
    // The mizzen's sail is a fore-and-aft one, kept short of the castles.
    shape.Place(Move({LineAt(plan, mizzen.t).x, 0, 0}) * Scale({0.55f, 1, 1}) *
                    Move({-LineAt(plan, mizzen.t).x, 0, 0}),
                [&] { AddMast(shape, plan, mizzen, 1, Palette::Sail, 0); });
    AddMast(shape, plan, main, 2, Palette::Sail, 25);
    AddMast(shape, plan, fore, 3, Palette::Sail, 25);
    const HullLine line = LineAt(plan, fore.t);
    AddBowsprit(shape, plan, line.x, DeckAt(plan, fore.t) + fore.height * 0.8f, Palette::Sail);
    AddFlag(shape, {LineAt(plan, main.t).x, DeckAt(plan, main.t) + main.height, 0}, 1.3f, Palette::Red);
    AddFlag(shape, {line.x, DeckAt(plan, fore.t) + fore.height, 0}, 1.0f, Palette::Gold);
    const HullLine stern = LineAt(plan, 0);
    for (float z : {-1.2f, 1.2f}) {
        AddLantern(shape, {stern.x + 0.15f, DeckAt(plan, 0) + 1.8f + 0.06f, z}, 0.5f);
    }
    AddRoomMarkers(shape, plan,
                   {{"CaptainsCabin", 0.065f, 0, 1.8f},
                    {"Kitchen", 0.35f, -1},
                    {"Storage", 0.35f, 1},
                    {"Cannons", 0.54f, -1},
                    {"Armory", 0.54f, 1},
                    {"CrewCabin", 0.7f, -1},
                    {"Repair", 0.7f, 1}});
    AddCrewMarkers(shape, plan, {0.4f, 0.62f, 0.78f});
}

}  // namespace

// Sizes in the form functions are in the ship's own units, and the outer Place scales the whole
// ship by DeckScale at once. Forms 1 and 2 are the sloop and the brig; 3 and any other number give
// the galleon, so an unknown form still yields a ship.
Shape BuildShip(int form) {
    Shape shape;
    shape.Place(Scale(Vec3(DeckScale)), [&] {
        switch (form) {
            case 1:
                Sloop(shape);
                break;
            case 2:
                Brig(shape);
                break;
            default:
                Galleon(shape);
        }
    });
    return shape;
}

}  // namespace shipwright
