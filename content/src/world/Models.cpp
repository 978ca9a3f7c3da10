/*
 * Merged meshes are built at the first request and kept by path, while markers are looked up in
 * the cached model at each call.
 */
#include "world/Models.h"

namespace content::world {

std::shared_ptr<const engine::Mesh> Models::Mesh(std::string_view path) {
    auto& merged = _merged[std::string(path)];
    // A failed load is stored as an empty mesh, so later requests get that.
    if (!merged) {
        const std::shared_ptr<const engine::Model> model = _cache.Find(path);
        merged = model ? model->Merged() : std::make_shared<const engine::Mesh>();
    }
    return merged;
}

engine::Vec3 Models::Marker(std::string_view path, std::string_view marker) {
    const std::shared_ptr<const engine::Model> model = _cache.Find(path);
    const engine::ModelMarker* found = model ? model->FindMarker(marker) : nullptr;
    return found != nullptr ? found->Position() : engine::Vec3(0);
}

}  // namespace content::world
