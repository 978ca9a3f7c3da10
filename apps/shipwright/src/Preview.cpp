/*
 * Turns a list of model paths into one labelled picture, stopping at the first model that fails to
 * load. DrawPreview first loads every model and flattens each to a single mesh, so the size of the
 * grid is known before a window is opened. It then builds one scene in which each tile has its own
 * model and camera, and each camera draws into its own cell of the window. The scene and label
 * callbacks read the tile list and the grid by reference, so those locals have to stay unchanged
 * until the capture is done.
 */
#include "Preview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "backend/sdl/Window.h"
#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "kit/Catalogue.h"
#include "kit/GltfWriter.h"
#include "kit/Palette.h"
#include "math/Rotation.h"
#include "model/ModelFile.h"
#include "render/Bitmap.h"
#include "scene3d/Camera.h"
#include "scene3d/Material.h"
#include "scene3d/Renderer.h"
#include "scene3d/Transform.h"

namespace shipwright {

namespace {

using engine::Vec3;

// Tiles stand this far apart in the world, so no camera sees a neighbour.
constexpr float TileSpacing = 500;

// One cell of the sheet; its index in the list fixes its column, its row and its place in the
// world.
struct Tile {
    std::string name;
    std::shared_ptr<const engine::Mesh> mesh;
    bool onWater = false;
};

// Gives an empty optional after printing the reason, so callers only pass the failure on. The path
// carries no extension; the writer's own is added here, which keeps reader and writer on the same
// file name.
std::optional<engine::Model> Load(const std::filesystem::path& folder, const std::string& path) {
    engine::ModelLoad load = engine::LoadModelFile(folder / (path + shipwright::ModelExtension));
    if (!load.model) {
        std::fprintf(stderr, "shipwright: %s: %s\n",
                     std::string(engine::ModelErrorKindName(load.error.kind)).c_str(),
                     load.error.message.c_str());
    }
    // A member of a local is not moved implicitly on return, so without the move the whole model
    // would be copied.
    return std::move(load.model);
}

// A ship with the rooms of its module and its crew standing on their deck markers.
std::optional<engine::Model> Dressed(const std::filesystem::path& folder, const std::string& ship) {
    std::optional<engine::Model> dressed = Load(folder, ship);
    // In the same order as ModuleNames(), because the position found here picks the module:
    // "Ships/Brig" is at 1 and so gets the rooms of "SecondShip". A change to one list needs the
    // same change in the other.
    const std::string forms[] = {"Ships/Sloop", "Ships/Brig", "Ships/Galleon"};
    const auto form = std::find(std::begin(forms), std::end(forms), ship);
    // A model that is not one of the three ships comes back as it was loaded, without rooms or
    // crew and without an error.
    if (!dressed || form == std::end(forms)) {
        return dressed;
    }
    const std::string& module = ModuleNames()[static_cast<size_t>(form - std::begin(forms))];
    for (const std::string& type : RoomTypes()) {
        const engine::ModelMarker* place = dressed->FindMarker("Room." + type);
        std::string path = "Rooms/";
        path.append(module).append("/").append(type);
        std::optional<engine::Model> room = Load(folder, path);
        // One missing marker or room file gives up the whole ship, so a sheet never shows a ship
        // with only some of its rooms.
        if (place == nullptr || !room) {
            return std::nullopt;
        }
        // The marker's transform goes on the left, so a part is first placed within its room and
        // then the room is placed on the ship.
        for (engine::ModelPart& part : room->parts) {
            dressed->parts.push_back({type, place->transform * part.transform, part.mesh});
        }
    }
    // Unlike a room, a missing sailor is not fatal: Load prints the reason and the ship is drawn
    // without a crew.
    std::optional<engine::Model> sailor = Load(folder, "Characters/Sailor");
    for (const engine::ModelMarker& place : dressed->markers) {
        if (sailor && place.name.starts_with("Crew.")) {
            dressed->parts.push_back({place.name, place.transform, sailor->Merged()});
        }
    }
    return dressed;
}

}  // namespace

bool DrawPreview(const PreviewRequest& request) {
    std::vector<Tile> tiles;
    for (const std::string& path : request.paths) {
        const bool dressed = path.ends_with(DressedSuffix);
        const std::string file = dressed ? path.substr(0, path.size() - DressedSuffix.size()) : path;
        std::optional<engine::Model> model =
            dressed ? Dressed(request.modelsFolder, file) : Load(request.modelsFolder, file);
        if (!model) {
            return false;
        }
        // Tested on the path as it was asked for; a suffix at the end does not disturb a test of
        // the beginning.
        const bool water = path.starts_with("Ships/") || path.starts_with("Islands/");
        tiles.push_back({path, model->Merged(), water});
    }
    // No more columns than tiles, so two models at four columns give a sheet two tiles wide. The
    // lower bound of one keeps the divisions below from dividing by zero.
    const int columns = std::max(1, std::min(request.columns, static_cast<int>(tiles.size())));
    // Rounds up so that a part-filled last row counts: five tiles in four columns give (5 + 3) / 4
    // = 2 rows.
    const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;

    engine::EngineOptions options;
    options.clock = std::make_unique<engine::ManualClock>(60);
    options.persistentFolder = std::filesystem::temp_directory_path() / "shipwright-preview";
    engine::Engine engine(std::move(options));
    engine::sdl::WindowOptions windowOptions;
    windowOptions.title = "shipwright preview";
    windowOptions.width = columns * request.tileSize;
    windowOptions.height = rows * request.tileSize;
    windowOptions.resizable = false;
    windowOptions.hidden = true;
    windowOptions.vsync = false;
    windowOptions.maxFramesPerSecond = 0;
    windowOptions.renderer.background = Palette::Sky;
    auto window = engine::sdl::Window::Open(engine, windowOptions);
    if (!window) {
        std::fprintf(stderr, "shipwright: no window for the preview (is there a display?)\n");
        return false;
    }

    auto vertexColoured = engine::Material::Make("Model");
    auto sea = engine::Material::Make("Sea");
    sea->SetColor("_Color", Palette::Sea);
    engine.Scenes().SetBuildList(
        {{"Preview", [&](engine::Scene& scene) {
              for (size_t i = 0; i < tiles.size(); ++i) {
                  const Tile& tile = tiles[i];
                  const Vec3 origin{static_cast<float>(i) * TileSpacing, 0, 0};
                  engine::Node& model = scene.CreateRoot(tile.name);
                  model.AddComponent<engine::Transform>(origin);
                  model.AddComponent<engine::MeshRenderer>(tile.mesh, vertexColoured);
                  if (tile.onWater) {
                      engine::Node& water = scene.CreateRoot("Sea");
                      water.AddComponent<engine::Transform>(origin, engine::QuatIdentity, Vec3(40, 1, 40));
                      water.AddComponent<engine::MeshRenderer>(engine::MeshKind::Plane, sea);
                  }
                  // Fit the model's bounding sphere, seen from the front-left and above.
                  const engine::Bounds bounds = tile.mesh->ComputeBounds();
                  // The floor keeps the camera off the model when the mesh is tiny or empty.
                  const float radius = std::max(glm::length(bounds.extents), 0.2f);
                  const float fieldOfView = 30;
                  // A sphere fits the view exactly at radius / sin(half the angle); the factor
                  // 0.92 goes a little closer. For a radius of 1 that is 1 / 0.259 * 0.92, about
                  // 3.55.
                  const float distance = radius / std::sin(glm::radians(fieldOfView * 0.5f)) * 0.92f;
                  const engine::Quat look = engine::Euler(request.pitch, request.yaw, 0);
                  const Vec3 centre = origin + bounds.center;
                  engine::Node& eye = scene.CreateRoot("Camera " + tile.name);
                  // Steps back from the centre along the direction of view, so the model stays in
                  // the middle of its tile whatever the pitch and yaw.
                  eye.AddComponent<engine::Transform>(centre - look * engine::Axis::Forward * distance, look);
                  auto& camera = eye.AddComponent<engine::Camera>();
                  camera.SetFieldOfView(fieldOfView);
                  camera.SetNearClipPlane(0.05f);
                  camera.SetFarClipPlane(distance * 40);
                  const int column = static_cast<int>(i) % columns;
                  const int row = static_cast<int>(i) / columns;
                  // The rectangle is in fractions of the window, and its y falls as the row grows:
                  // with two rows, row 0 starts at 0.5 and row 1 at 0. The label code counts rows
                  // the same way, in pixels.
                  camera.SetViewportRect({static_cast<float>(column) / static_cast<float>(columns),
                                          1.0f - static_cast<float>(row + 1) / static_cast<float>(rows),
                                          1.0f / static_cast<float>(columns),
                                          1.0f / static_cast<float>(rows)});
              }
          }}});
    engine.Scenes().LoadNow(0);

    engine::Connection labels = window->GetRenderer().OnOverlay([&](engine::Painter2D& painter) {
        engine::Font* font = window->GetRenderer().DefaultFont();
        if (font == nullptr) {
            return;
        }
        for (size_t i = 0; i < tiles.size(); ++i) {
            const int column = static_cast<int>(i) % columns;
            const int row = static_cast<int>(i) / columns;
            const float x = static_cast<float>(column * request.tileSize);
            const float y = static_cast<float>((rows - 1 - row) * request.tileSize);
            painter.Fill({x, y, static_cast<float>(request.tileSize), 28}, {0.13f, 0.14f, 0.19f, 0.75f});
            // Widens byte by byte, which gives the right letters only for ASCII names.
            std::u32string text(tiles[i].name.begin(), tiles[i].name.end());
            painter.Text(*font, text, {x + 8, y + 8}, 18, Palette::Paper);
        }
    });
    window->RunFrame();
    window->RunFrame();
    if (!window->Capture(request.png)) {
        std::fprintf(stderr, "shipwright: cannot write %s\n", request.png.string().c_str());
        return false;
    }
    return true;
}

}  // namespace shipwright
