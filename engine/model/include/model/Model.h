#pragma once
// Model: what a model file holds, in the engine's space (left-handed, Y up,
// Z forward, metres). A part is one mesh placed within the model; a marker is
// a named point with no mesh (where a room, a flag or a camera goes).
// Transforms are relative to the model's origin, the file's hierarchy folded in.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "math/Types.h"
#include "scene3d/Mesh.h"

namespace engine {

struct ModelPart {
    std::string name;
    Mat4 transform{1};
    std::shared_ptr<const Mesh> mesh;
};

struct ModelMarker {
    std::string name;
    Mat4 transform{1};
    Vec3 Position() const { return Vec3(transform[3]); }
};

struct Model {
    std::vector<ModelPart> parts;
    std::vector<ModelMarker> markers;

    // Every part in one mesh in the model's space, for a single renderer.
    std::shared_ptr<const Mesh> Merged() const;
    // The first marker of that name, or null.
    const ModelMarker* FindMarker(std::string_view name) const;
    size_t TriangleCount() const;
};

}  // namespace engine
