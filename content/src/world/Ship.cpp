/*
 * Builds the three hulls under one swaying node, with a hidden group of rooms for each, and hands
 * the nodes to the views on the ship's own node. One model per form supplies the mesh and the
 * markers that place its crew, ensign, splash, rooms and tarps. The views' lists of hulls, room
 * groups and splashes are filled in the same pass, so one index means the same form in each. The
 * morph's stages, its growing forms and its clouds follow once the hulls exist.
 */
#include "world/Ship.h"

#include <array>
#include <string>

#include "core/Engine.h"
#include "core/EnumName.h"
#include "game/model/UpgradableScriptableAssets.h"
#include "game/world/CameraSwitchManager.h"
#include "game/world/ShipMorphView.h"
#include "game/world/ShipSwaysView.h"
#include "game/world/ShipUpgradeView.h"
#include "scene3d/Collider.h"
#include "scene3d/ParticleSystem.h"
#include "world/Clips.h"
#include "world/Crew.h"
#include "world/Models.h"
#include "world/ShipFlag.h"
#include "world/Upgradable.h"

namespace content::world {

namespace {
// The model's file name, which also names the hull's node, then the module whose name selects the
// rooms, then the number of sailors, placed at the markers "Crew.1" upwards.
struct Form {
    const char* ship;
    Game::ModuleType module;
    int crew;
};
// The order is that of the morph: rows 0 to 2 become its stages 1 to 3, and rows 1 and 2 also give
// Morph1 and Morph2. BuildShip indexes three hulls, so there must be at least three rows.
constexpr std::array<Form, 3> Forms = {{
    {"Sloop", Game::ModuleType::FirstShip, 3},
    {"Brig", Game::ModuleType::SecondShip, 3},
    {"Galleon", Game::ModuleType::ThirdShip, 3},
}};
// The sailors look about the deck, not all one way.
constexpr std::array<float, 3> CrewYaw = {-30, 160, 60};

std::string ShipModel(const Form& form) {
    return std::string("Models/Ships/") + form.ship;
}

// Where a form stands so that the middle of its hull, bow to stern, is on
// the ship's place.
engine::Vec3 Middle(Models& models, const std::string& model) {
    // The offset is the midpoint negated: a bow at x 9 and a stern at x -7 give -(9 - 7) / 2 = -1.
    // Height stays 0, so the model keeps its own level, and a model without either marker is not
    // shifted.
    const engine::Vec3 bow = models.Marker(model, "Bow"), stern = models.Marker(model, "Stern");
    return {-(bow.x + stern.x) / 2, 0, -(bow.z + stern.z) / 2};
}

// Spray thrown up at the bow as the ship comes forward.
engine::ParticleSystem& AddSplash(Place hull, const engine::Vec3& bow) {
    engine::ParticleSettings spray;
    spray.duration = 0.35f;
    // Neither loops nor starts on waking, so the spray waits to be played; BuildShip puts the
    // returned system in the sway view's list.
    spray.looping = false;
    spray.playOnAwake = false;
    spray.startLifetime = 0.9f;
    spray.startSpeed = 3.2f;
    spray.startSize = 0.35f;
    spray.startColor = {0.92f, 0.97f, 1, 0.9f};
    spray.fadeOut = true;
    spray.emissionRate = 40;
    spray.burst = 10;
    spray.maxParticles = 64;
    spray.gravity = 6;
    spray.coneAngle = 50;
    return hull.Add("Splash")
        .At(bow + engine::Vec3(0.5f, 0.1f, 0))
        .Turned({-60, 90, 0})
        .With<engine::ParticleSystem>(spray);
}

// Gold sparks round a form being remade.
void AddSparks(Place morph, float size) {
    engine::ParticleSettings sparks;
    sparks.duration = 3;
    sparks.looping = true;
    sparks.startLifetime = 1.1f;
    // Speed and height follow the form's length: at 20 the sparks leave at 7 from a point 6 up.
    sparks.startSpeed = size * 0.35f;
    sparks.startSize = 0.45f;
    sparks.startColor = {1, 0.86f, 0.4f, 1};
    sparks.fadeOut = true;
    sparks.emissionRate = 50;
    sparks.burst = 30;
    sparks.maxParticles = 120;
    sparks.gravity = 2;
    sparks.coneAngle = 180;
    sparks.seed = 7;
    morph.Add("Sparks").At({0, size * 0.3f, 0}).With<engine::ParticleSystem>(sparks);
}

// The puffs round the ship while it morphs, on a ring about its middle.
void AddClouds(Place clouds, const Looks& looks, Game::ShipMorphView& morph) {
    Models& models = clouds.Node().GetEngine().Extension<Models>();
    constexpr int Puffs = 9;
    for (int i = 0; i < Puffs; ++i) {
        // Nine puffs stand 40 degrees apart on an ellipse reaching 11 along the hull and 5 across
        // it. Sizes cycle through 1.6, 2.1 and 2.6 and heights alternate between 0.5 and 3, so
        // puff i = 4 is at 160 degrees, size 2.1, height 0.5.
        const float angle = glm::radians(360.0f * static_cast<float>(i) / Puffs);
        const float size = 1.6f + 0.5f * static_cast<float>(i % 3);
        Place puff =
            clouds.Add("Cloud" + std::to_string(i + 1))
                .At({std::cos(angle) * 11, 0.5f + static_cast<float>(i % 2) * 2.5f, std::sin(angle) * 5})
                .Turned({0, static_cast<float>(i) * 47, 0})
                .Scaled(size)
                .Shows(models.Mesh("Models/Effects/Cloud"), looks.cloud)
                .Hidden();
        morph.capObjects.emplace_back(puff.Node());
    }
    // A larger puff above the centre fills the middle that the ring leaves open.
    Place middle = clouds.Add("CloudTop")
                       .At({0, 5, 0})
                       .Scaled(2.8f)
                       .Shows(models.Mesh("Models/Effects/Cloud"), looks.cloud)
                       .Hidden();
    morph.capObjects.emplace_back(middle.Node());
}
}  // namespace

// The three views are added before the nodes below them, because the loop and AddClouds fill their
// lists as each node is made.
void BuildShip(Place ship, const Looks& looks) {
    engine::Engine& engine = ship.Node().GetEngine();
    Models& models = engine.Extension<Models>();
    auto& definitions = engine.Extension<Game::UpgradableScriptableAssets>();
    auto& view = ship.With<Game::ShipUpgradeView>();
    auto& morph = ship.With<Game::ShipMorphView>();
    // This is the same material the puffs are drawn with, so one change of its colour fades them
    // all together; the tarps share theirs in the same way.
    morph.capMaterial = looks.cloud;
    auto& views = ship.With<Game::CameraSwitchManager>();
    views.capMaterial = looks.cover;

    Place sway = ship.Add("Sway");
    auto& sways = sway.With<Game::ShipSwaysView>();
    Place forms = sway.Add("Forms");
    Place rooms = sway.Add("Rooms");

    for (const Form& form : Forms) {
        const std::string model = ShipModel(form);
        const engine::Vec3 middle = Middle(models, model);
        // Only the hull carries the centring offset, so its children can use the model's marker
        // positions unchanged.
        Place hull = forms.Add(form.ship).At(middle).Shows(models.Mesh(model), looks.model);
        const engine::Vec3 bow = models.Marker(model, "Bow");
        const engine::Vec3 stern = models.Marker(model, "Stern");
        // The sign is the stern's direction along x: a stern at -7 with the bow at 9 gives -1.
        AddEnsign(hull, stern, stern.x > bow.x ? 1.0f : -1.0f, looks.plot);
        for (int i = 1; i <= form.crew; ++i) {
            // Markers count from 1, but yaws and the sailor's index from 0. The modulo repeats the
            // yaws, so a fourth sailor would face -30 like the first.
            const std::string marker = "Crew." + std::to_string(i);
            AddSailor(hull.Add(SailorName + std::to_string(i))
                          .At(models.Marker(model, marker))
                          .Turned({0, CrewYaw[static_cast<size_t>(i - 1) % CrewYaw.size()], 0}),
                      i - 1, looks);
        }
        sways.particles.emplace_back(AddSplash(hull, models.Marker(model, "Bow")));
        view.ships.emplace_back(hull.Node());

        // Enum names serve as node names and as parts of asset and marker names, so renaming an
        // enumerator changes what is loaded.
        const std::string module = engine::EnumName(form.module);
        // The rooms hang in another branch than the hull, so they need the same offset for a
        // marker to mean the same spot in both.
        Place group = rooms.Add(module).At(middle).Hidden();
        Place covers = hull.Add("Tarps");
        for (int type = 1; type <= 7; ++type) {
            const std::string room = engine::EnumName(static_cast<Game::UpgradableType>(type));
            const engine::Vec3 at = models.Marker(model, "Room." + room);
            const Room authored{definitions.Load("ScriptableObjects/" + module + "/" + room),
                                "Models/Rooms/" + module + "/" + room, type};
            AddUpgradable(group.Add(room).At(at), authored, looks);
            if (type == static_cast<int>(Game::UpgradableType::CaptainsCabin)) {
                views.captainsRoomsUpgradable.push_back(authored.definition);
            }
            // The tarp stands over the room's footprint; its box catches the
            // taps that would reach the room while it is covered.
            const engine::Bounds bounds = models.Mesh(authored.model)->ComputeBounds();
            // Extents are half sizes, so a room of 3 by 2 by 4 gets a tarp of 3.5 by 2.2 by 4.5.
            // No side falls below 1.2, which keeps small rooms easy to tap.
            const engine::Vec3 size =
                glm::max(bounds.extents * 2.0f + engine::Vec3(0.5f, 0.2f, 0.5f), engine::Vec3(1.2f));
            // The box is scaled with the node, hence the division by its height of 1.35: for a
            // height of 2.2 the scale is about 1.63, and the box comes out 2.2 tall with its foot
            // at the marker's height.
            Place tarp = covers.Add("Tarp." + room)
                             .At(at + engine::Vec3(bounds.center.x, 0, bounds.center.z))
                             .Scaled({size.x, size.y / 1.35f, size.z})
                             .Shows(models.Mesh("Models/Covers/Tarp"), looks.cover)
                             .Box({1, 1.35f, 1}, {0, 0.675f, 0});
            views.capObjects.emplace_back(tarp.Node());
        }
        view.upgradableViews.emplace_back(group.Node());
    }
    morph.stage1 = view.ships[0];
    morph.stage2 = view.ships[1];
    morph.stage3 = view.ships[2];

    // Each transformation object is the next form growing out of sparks.
    for (size_t next = 1; next < Forms.size(); ++next) {
        const std::string model = ShipModel(Forms[next]);
        // Centred by its own model's markers, the growing form stands exactly where the hull of
        // that form does.
        Place transformation = forms.Add("Morph" + std::to_string(next)).At(Middle(models, model)).Hidden();
        transformation.Plays({Grow()});
        transformation.Add(AnimatedChild).Shows(models.Mesh(model), looks.model);
        AddSparks(transformation, models.Mesh(model)->ComputeBounds().extents.x * 2);
        (next == 1 ? morph.morph1 : morph.morph2) = transformation.Node();
    }
    AddClouds(sway.Add("Clouds"), looks, morph);
}

}  // namespace content::world
