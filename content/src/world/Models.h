#pragma once
// Models: the game's model files as the main scene uses them, read once per
// run and shared by every load of the scene: each model's parts merged into
// one mesh for one renderer, and its markers.
//
//     auto& models = engine.Extension<content::world::Models>();
//     place.Shows(models.Mesh("Models/Ships/Brig"), looks.model);
//
// A file that cannot be read is logged once (by the cache) and draws nothing.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Engine.h"
#include "model/ModelCache.h"
#include "scene3d/Mesh.h"

namespace content::world {

class Models final : public engine::EngineExtension {
  public:
    explicit Models(engine::Engine& engine) : _cache(engine.GetResources()) {}

    // The whole model in one mesh; an empty mesh when it cannot be read.
    std::shared_ptr<const engine::Mesh> Mesh(std::string_view path);
    // The model's marker of that name; the model's origin when it has none.
    engine::Vec3 Marker(std::string_view path, std::string_view marker);
    // The model itself, or null.
    std::shared_ptr<const engine::Model> Model(std::string_view path) { return _cache.Find(path); }

  private:
    engine::ModelCache _cache;
    std::unordered_map<std::string, std::shared_ptr<const engine::Mesh>> _merged;
};

}  // namespace content::world
