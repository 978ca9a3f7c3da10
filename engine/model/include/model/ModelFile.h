#pragma once
// Reading a glTF 2.0 model file (.gltf with embedded or side buffers, or .glb)
// into a Model. Only what the game draws is read: triangle primitives with
// POSITION, NORMAL (made from the faces when absent) and COLOR_0 (white when
// absent), times the material's base colour factor. Images are not loaded.
//
// glTF is right-handed; the engine is left-handed: x is mirrored, and each
// triangle's last two corners swap, so that its corners run the way the
// engine's meshes do for the side its normal points to.
// glTF vertex colours are linear light; the engine's colours are what the
// screen shows, so they are converted to sRGB on the way in.
//
// Files come from outside: every index, accessor and size is checked, side
// buffers are read only from the model's own folder, and a file that fails
// any check gives no model and an error naming what is wrong.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/Model.h"

namespace engine {

enum class ModelErrorKind {
    None,
    MissingFile,           // no such file
    TooLarge,              // beyond MaxModelFileBytes
    Unreadable,            // not glTF (bad JSON, a missing or outside buffer, a bad header)
    NoMesh,                // nothing to draw
    UnsupportedPrimitive,  // points, lines, strips or fans
    MissingAttribute,      // a primitive without POSITION
    BadAccessor,           // wrong type, out of its buffer, sparse, or not finite
    BadIndices,            // an index past the vertices, or not whole triangles
    BadHierarchy,          // a node index out of range or a node that is its own ancestor
};

std::string_view ModelErrorKindName(ModelErrorKind kind);

struct ModelError {
    ModelErrorKind kind = ModelErrorKind::None;
    std::string message;
};

struct ModelLoad {
    std::optional<Model> model;
    ModelError error;  // kind None when model is set
};

inline constexpr std::uintmax_t MaxModelFileBytes = 16u << 20;
inline constexpr size_t MaxModelVertices = 1u << 20;

ModelLoad LoadModelFile(const std::filesystem::path& file);

}  // namespace engine
