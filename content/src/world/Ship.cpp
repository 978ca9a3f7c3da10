#include "world/Ship.h"

#include <array>
#include <string>

#include "core/Engine.h"
#include "core/EnumName.h"
#include "game/model/UpgradableScriptableAssets.h"
#include "game/world/ShipUpgradeView.h"
#include "world/Models.h"
#include "world/ShipFlag.h"
#include "world/Upgradable.h"

namespace content::world {

namespace {
struct Form {
    const char* ship;
    Game::ModuleType module;
    int crew;
};
constexpr std::array<Form, 3> Forms = {{
    {"Sloop", Game::ModuleType::FirstShip, 3},
    {"Brig", Game::ModuleType::SecondShip, 3},
    {"Galleon", Game::ModuleType::ThirdShip, 3},
}};
// The sailors look about the deck, not all one way.
constexpr std::array<float, 3> CrewYaw = {-30, 160, 60};
}  // namespace

void BuildShip(Place ship, const Looks& looks) {
    engine::Engine& engine = ship.Node().GetEngine();
    Models& models = engine.Extension<Models>();
    auto& definitions = engine.Extension<Game::UpgradableScriptableAssets>();
    auto& view = ship.With<Game::ShipUpgradeView>();
    Place forms = ship.Add("Forms");
    Place rooms = ship.Add("Rooms");

    for (const Form& form : Forms) {
        const std::string model = std::string("Models/Ships/") + form.ship;
        // Each form and its rooms stand with the middle of the hull, bow to
        // stern, on the ship's place.
        const engine::Vec3 bow = models.Marker(model, "Bow"), stern = models.Marker(model, "Stern");
        const engine::Vec3 middle(-(bow.x + stern.x) / 2, 0, -(bow.z + stern.z) / 2);
        Place hull = forms.Add(form.ship).At(middle).Shows(models.Mesh(model), looks.model);
        AddEnsign(hull, stern, stern.x > bow.x ? 1.0f : -1.0f, looks.plot);
        for (int i = 1; i <= form.crew; ++i) {
            const std::string marker = "Crew." + std::to_string(i);
            hull.Add("Sailor" + std::to_string(i))
                .At(models.Marker(model, marker))
                .Turned({0, CrewYaw[static_cast<size_t>(i - 1) % CrewYaw.size()], 0})
                .Shows(models.Mesh("Models/Characters/Sailor"), looks.model);
        }
        view.ships.emplace_back(hull.Node());

        const std::string module = engine::EnumName(form.module);
        Place group = rooms.Add(module).At(middle);
        for (int type = 1; type <= 7; ++type) {
            const std::string room = engine::EnumName(static_cast<Game::UpgradableType>(type));
            AddUpgradable(group.Add(room).At(models.Marker(model, "Room." + room)),
                          {definitions.Load("ScriptableObjects/" + module + "/" + room),
                           "Models/Rooms/" + module + "/" + room, type},
                          looks);
        }
        view.upgradableViews.emplace_back(group.Node());
    }
}

}  // namespace content::world
