/*
 * Converts a shape to a glTF model in memory and serialises it as one binary file. Build appends
 * positions, normals, colours and indices to a single buffer, and AddAccessor describes each
 * stretch once its bytes are in. WriteGltf only adds the folder and the file around GltfBytes.
 */
#include "kit/GltfWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include <tiny_gltf.h>

namespace shipwright {

namespace {

// The sRGB curve: a straight line near black, a power above it. A screen value of 0.5 becomes
// about 0.214.
float ScreenToLinear(float screen) {
    return screen <= 0.04045f ? screen / 12.92f : std::pow((screen + 0.055f) / 1.055f, 2.4f);
}

// Clamps first, so a colour outside 0 to 1 saturates instead of wrapping round. 0.5 gives 32768.
uint16_t Unit16(float value) {
    return static_cast<uint16_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 65535.0f));
}

// Copies the value's bytes in the machine's own order. glTF wants little-endian, so this relies on
// a little-endian host.
template <typename T>
void Append(std::vector<unsigned char>& bytes, const T& value) {
    const size_t at = bytes.size();
    bytes.resize(at + sizeof(T));
    std::memcpy(bytes.data() + at, &value, sizeof(T));
}

// Adds a view over bytes [start, end) of the buffer and an accessor over it.
int AddAccessor(tinygltf::Model& gltf, size_t start, size_t end, int target, int componentType, int type,
                size_t count, bool normalized) {
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = start;
    view.byteLength = end - start;
    view.target = target;
    gltf.bufferViews.push_back(view);
    tinygltf::Accessor accessor;
    accessor.bufferView = static_cast<int>(gltf.bufferViews.size() - 1);
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    accessor.normalized = normalized;
    gltf.accessors.push_back(accessor);
    return static_cast<int>(gltf.accessors.size() - 1);
}

tinygltf::Model Build(const Shape& shape, const std::string& name) {
    const engine::Mesh& mesh = shape.Mesh();
    tinygltf::Model gltf;
    gltf.asset.version = "2.0";
    gltf.asset.generator = "shipwright (Galleon's modelling program)";
    gltf.buffers.emplace_back();
    std::vector<unsigned char>& bytes = gltf.buffers[0].data;
    const size_t vertices = mesh.positions.size();

    // Mirrored in x: the engine is left-handed, glTF right-handed.
    const size_t positionsStart = bytes.size();
    // The first vertex sets both corners; starting from zero would stretch the box to the origin
    // for a mesh that does not reach it.
    Vec3 lo(0), hi(0);
    for (size_t i = 0; i < vertices; ++i) {
        const Vec3 p{-mesh.positions[i].x, mesh.positions[i].y, mesh.positions[i].z};
        lo = i == 0 ? p : glm::min(lo, p);
        hi = i == 0 ? p : glm::max(hi, p);
        Append(bytes, p.x);
        Append(bytes, p.y);
        Append(bytes, p.z);
    }
    const int positions = AddAccessor(gltf, positionsStart, bytes.size(), TINYGLTF_TARGET_ARRAY_BUFFER,
                                      TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, vertices, false);
    // glTF requires the bounds on the position accessor, and they must be those of the mirrored
    // points.
    gltf.accessors[static_cast<size_t>(positions)].minValues = {lo.x, lo.y, lo.z};
    gltf.accessors[static_cast<size_t>(positions)].maxValues = {hi.x, hi.y, hi.z};

    const size_t normalsStart = bytes.size();
    for (const Vec3& n : mesh.normals) {
        Append(bytes, -n.x);
        Append(bytes, n.y);
        Append(bytes, n.z);
    }
    // The count is that of the positions, so the mesh must hold exactly one normal, and likewise
    // one colour, per vertex.
    const int normals = AddAccessor(gltf, normalsStart, bytes.size(), TINYGLTF_TARGET_ARRAY_BUFFER,
                                    TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, vertices, false);

    // Alpha is not light and skips the curve. Positions and normals take 12 bytes each and colours
    // 8, so each stretch starts on a multiple of four as glTF asks; the indices, which may be 2
    // bytes wide, come last for that reason.
    const size_t colorsStart = bytes.size();
    for (const engine::Color& c : mesh.colors) {
        Append(bytes, Unit16(ScreenToLinear(c.r)));
        Append(bytes, Unit16(ScreenToLinear(c.g)));
        Append(bytes, Unit16(ScreenToLinear(c.b)));
        Append(bytes, Unit16(c.a));
    }
    const int colors =
        AddAccessor(gltf, colorsStart, bytes.size(), TINYGLTF_TARGET_ARRAY_BUFFER,
                    TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC4, vertices, true);

    // With 65535 vertices the highest index is 65534, which leaves out 65535, the value glTF
    // forbids in 16-bit indices.
    const bool shortIndices = vertices <= 65535;
    const size_t indicesStart = bytes.size();
    // The mirror turns every face over: its last two corners swap.
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
        // Corners 0, 1, 2 are written as 0, 2, 1, and 3, 4, 5 as 3, 5, 4.
        const size_t corner = i % 3 == 0 ? i : (i % 3 == 1 ? i + 1 : i - 1);
        const uint32_t index = mesh.indices[corner];
        if (shortIndices) {
            Append(bytes, static_cast<uint16_t>(index));
        } else {
            Append(bytes, index);
        }
    }
    const int indices = AddAccessor(
        gltf, indicesStart, bytes.size(), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER,
        shortIndices ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT : TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
        TINYGLTF_TYPE_SCALAR, mesh.indices.size(), false);
    // Padding comes after the index accessor is made, so its length leaves it out. One triangle
    // with short indices takes 6 bytes and gets 2 more.
    while (bytes.size() % 4 != 0) {
        bytes.push_back(0);
    }

    tinygltf::Material material;
    material.name = "Palette";
    material.pbrMetallicRoughness.metallicFactor = 0;
    material.pbrMetallicRoughness.roughnessFactor = 1;
    gltf.materials.push_back(material);

    tinygltf::Primitive primitive;
    primitive.attributes = {{"POSITION", positions}, {"NORMAL", normals}, {"COLOR_0", colors}};
    primitive.indices = indices;
    primitive.material = 0;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    tinygltf::Mesh gltfMesh;
    gltfMesh.name = name;
    gltfMesh.primitives.push_back(primitive);
    gltf.meshes.push_back(gltfMesh);

    tinygltf::Scene scene;
    scene.name = name;
    tinygltf::Node node;
    node.name = name;
    node.mesh = 0;
    // The mesh node comes first and has index 0; markers follow from 1. All are listed in the
    // scene as roots, so a marker's translation is measured from the model's origin.
    gltf.nodes.push_back(node);
    scene.nodes.push_back(0);
    for (const Marker& marker : shape.Markers()) {
        tinygltf::Node point;
        point.name = marker.name;
        // Mirrored like the vertices, or markers would land on the opposite side of the model.
        point.translation = {-marker.position.x, marker.position.y, marker.position.z};
        gltf.nodes.push_back(point);
        scene.nodes.push_back(static_cast<int>(gltf.nodes.size() - 1));
    }
    gltf.scenes.push_back(scene);
    gltf.defaultScene = 0;
    return gltf;
}

}  // namespace

std::string GltfBytes(const Shape& shape, const std::string& name) {
    const tinygltf::Model gltf = Build(shape, name);
    tinygltf::TinyGLTF writer;
    std::ostringstream bytes;
    // The two flags turn pretty-printing off and binary output on.
    writer.WriteGltfSceneToStream(&gltf, bytes, false, true);
    return bytes.str();
}

bool WriteGltf(const Shape& shape, const std::string& name, const std::filesystem::path& file) {
    std::error_code error;
    // The error is not looked at here: if the folder could not be made, opening the file fails and
    // the stream reports it at the end.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::string bytes = GltfBytes(shape, name);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace shipwright
