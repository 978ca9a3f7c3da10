#pragma once
// ModelCache: models named by resource path, read once through the engine's
// resources. "Models/Ships/Sloop" reads "<resource root>/Models/Ships/Sloop.glb",
// or Sloop.gltf when there is no .glb (or the exact name when it has an extension). A model that cannot be
// read is logged once, with the reason, and comes back as null every time.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/Model.h"

namespace engine {

class Resources;

class ModelCache {
  public:
    explicit ModelCache(const Resources& resources) : _resources(resources) {}

    std::shared_ptr<const Model> Find(std::string_view path);

  private:
    const Resources& _resources;
    std::unordered_map<std::string, std::shared_ptr<const Model>> _models;
};

}  // namespace engine
