#include "world/Upgradable.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Engine.h"
#include "core/Log.h"
#include "game/world/UpgradableEnvParentView.h"
#include "game/world/UpgradableView.h"
#include "scene3d/Transform.h"
#include "world/Clips.h"
#include "world/MainWorld.h"
#include "world/Models.h"

namespace content::world {

namespace {

enum class Appear { Still, ScaleIn, Bounce };

// One decoration slot: where about the room's foot (fractions of its half
// size, beyond 1 outside it), which models take turns there, its size, the
// share of the room's highest level it appears at, and how.
struct Slot {
    float x;
    float z;
    std::array<const char*, 3> models;
    float scale;
    float levelShare;
    Appear appear;
};

constexpr std::array<Slot, 4> Slots = {{
    {-1.05f, -1.05f, {"RopeCoil", "Crate", "RopeCoil"}, 0.75f, 0.0f, Appear::Still},
    {1.1f, -1.0f, {"Barrel", "Crate", "Sacks"}, 0.7f, 0.3f, Appear::ScaleIn},
    {1.15f, 0.55f, {"Sacks", "Barrel", "Crate"}, 0.7f, 0.6f, Appear::Bounce},
    {-1.1f, 0.6f, {"Lantern", "Flag", "Lantern"}, 0.8f, 1.0f, Appear::ScaleIn},
}};

std::vector<engine::ClipRef> ClipsOf(Appear appear) {
    switch (appear) {
        case Appear::ScaleIn:
            return {ScaleIn()};
        case Appear::Bounce:
            return {Bounce()};
        case Appear::Still:
            break;
    }
    return {};
}

}  // namespace

void AddUpgradable(Place object, const Room& room, const Looks& looks) {
    if (!room.definition) {
        engine::Log::Error("No upgradable definition for the room " + room.model + ": it is left out");
        return;
    }
    Models& models = object.Node().GetEngine().Extension<Models>();
    const std::shared_ptr<const engine::Mesh> mesh = models.Mesh(room.model);
    const engine::Bounds bounds = mesh->ComputeBounds();
    const engine::Vec3 half = glm::max(bounds.extents, engine::Vec3(0.5f));
    const engine::Vec3 foot(bounds.center.x, 0, bounds.center.z);

    object.Box(glm::max(bounds.extents * 2.2f, engine::Vec3(1.2f)), bounds.center);
    auto& view = object.With<Game::UpgradableView>();
    view.upgradableScriptable = room.definition;

    // Dark planks where the room will stand, under it once it does.
    object.Add("Plot")
        .At(foot + engine::Vec3(0, 0.02f, 0))
        .Scaled({half.x * 2.05f, 0.04f, half.z * 2.05f})
        .Shows(engine::Mesh::Primitive(engine::MeshKind::Cube), looks.plot);
    view.unlockableEnv.emplace_back(object.Add("Room").Shows(mesh, looks.model).Node());

    // Faces the camera whatever the ship's heading.
    Place lock =
        object.Add("Lock").At(foot + engine::Vec3(0, bounds.Max().y + 0.7f, 0)).Turned({0, -ShipYaw, 0});
    lock.Plays({Bob()});
    lock.Add(AnimatedChild).Scaled(1.7f).Shows(models.Mesh("Models/Markers/Lock"), looks.model);
    view.lockSprite = lock.Node();

    const float ring = std::max(half.x, half.z) * 1.25f;
    Place selection = object.Add("Selection").At(foot + engine::Vec3(0, 0.04f, 0)).Scaled({ring, 1, ring});
    selection.Plays({Pulse()}).Hidden();
    selection.Add(AnimatedChild).Shows(models.Mesh("Models/Markers/SelectionRing"), looks.model);
    view.selectionSprite = selection.Node();

    // The camera's pivot keeps to the water: the focus is the point of the
    // water that the camera sees behind the room's own focus marker, so the
    // room comes to the middle of the screen.
    Place focus = object.Add("Focus").At(models.Marker(room.model, "Focus"));
    engine::Transform& focusAt = engine::Transform::Ensure(focus.Node());
    const engine::Vec3 marker = focusAt.Position();
    focusAt.SetPosition({marker.x, 0, marker.z + marker.y / std::tan(glm::radians(CameraPitch))});
    view.focusPoint = focus.Node();
    view.zoomDistance = RoomZoom;

    // Decorations stay on deck: a room at the rail keeps them on its inner side.
    const float side = engine::Transform::Ensure(object.Node()).LocalPosition().z;
    auto inward = [side](float z) { return side < -0.2f ? std::abs(z) : side > 0.2f ? -std::abs(z) : z; };
    const int maxLevel = std::max(room.definition->MaxLevel, 1);
    for (size_t i = 0; i < Slots.size(); ++i) {
        const Slot& slot = Slots[i];
        const char* model = slot.models[static_cast<size_t>(room.variant) % slot.models.size()];
        Place decoration =
            object.Add("Decor." + std::to_string(i + 1))
                .At(foot + engine::Vec3(slot.x * half.x, 0, inward(slot.z) * half.z))
                .Turned({0, static_cast<float>(room.variant * 37 + static_cast<int>(i) * 71), 0})
                .Scaled(slot.scale)
                .Hidden();
        decoration.Add(AnimatedChild)
            .Shows(models.Mesh(std::string("Models/Decorations/") + model), looks.model);
        if (slot.appear != Appear::Still) {
            decoration.Plays(ClipsOf(slot.appear), false);
        }
        auto& env = decoration.With<Game::UpgradableEnvParentView>();
        env.upgradableScriptable = room.definition;
        env.appearLevel = static_cast<int>(std::lround(slot.levelShare * static_cast<float>(maxLevel)));
    }
}

}  // namespace content::world
