#pragma once
// Writing a shape as a binary glTF 2.0 file (.glb: the JSON and its buffer in
// one file, nothing to decode on reading): one mesh of
// positions, normals, colours (COLOR_0) and indices, and one node per marker.
// The engine's space is mirrored in x into glTF's right-handed one (each
// triangle's last two corners swapped with it) and the colours turned into
// linear light, exactly as the engine's reader undoes.
// The same shape always gives the same bytes.

#include <filesystem>
#include <string>

#include "kit/Shape.h"

namespace shipwright {

// The extension of the files written.
inline constexpr const char* ModelExtension = ".glb";

// The file's bytes; name is the mesh's and the node's name.
std::string GltfBytes(const Shape& shape, const std::string& name);
// Writes the file, making its folder; false when it cannot be written.
bool WriteGltf(const Shape& shape, const std::string& name, const std::filesystem::path& file);

}  // namespace shipwright
