/*
 * Reads a glTF file through tinygltf and turns it into a Model. LoadModelFile calls Read, which
 * checks the file, has it parsed and walks the nodes from the roots; a node becomes a part or a
 * marker, and a mesh is read when a node first names it. Helpers report trouble by throwing a
 * Failure, which LoadModelFile turns into the returned error. The change to left-handed space is
 * split between ReadVectors (vertices), AppendPrimitive (winding) and NodeWalker::Visit
 * (transforms), and these must change together.
 */
#include "model/ModelFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <system_error>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "TinyGltf.h"

// Sections: failures; accessors; primitives and meshes; nodes; the file.

namespace engine {

namespace {

// --- Failures: thrown inside the reader, turned into the load's error at the top.

struct Failure {
    ModelErrorKind kind;
    std::string message;
};

// Since this never returns, code after a failed check can rely on the checked value without an
// else branch.
[[noreturn]] void Fail(ModelErrorKind kind, std::string message) {
    throw Failure{kind, std::move(message)};
}

// --- Accessors

// Where an accessor's elements lie, once checked to lie inside their buffer.
struct ElementRange {
    // Points into the tinygltf model's own buffer, so a range must not outlive that model. It
    // stays null when count is 0.
    const unsigned char* first = nullptr;
    // Bytes from the start of one element to the start of the next, which may be more than the
    // element itself takes.
    size_t stride = 0;
    size_t count = 0;
    int componentType = 0;
    int components = 0;
    bool normalized = false;
};

// Gives 0 for a type that is not known here, which CheckedRange turns into a failure.
size_t ComponentBytes(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return 1;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return 2;
        case TINYGLTF_COMPONENT_TYPE_INT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return 4;
        default:
            return 0;
    }
}

// Matrix types fall to 0 as well and are refused by CheckedRange.
int ComponentsOf(int type) {
    switch (type) {
        case TINYGLTF_TYPE_SCALAR:
            return 1;
        case TINYGLTF_TYPE_VEC2:
            return 2;
        case TINYGLTF_TYPE_VEC3:
            return 3;
        case TINYGLTF_TYPE_VEC4:
            return 4;
        default:
            return 0;
    }
}

// Follows the chain accessor, buffer view, buffer, proving each index before using it. The caller
// still has to check that the component and element types suit its purpose; what only names the
// accessor in messages.
ElementRange CheckedRange(const tinygltf::Model& gltf, int index, const std::string& what) {
    const std::string name = what + " (accessor " + std::to_string(index) + ")";
    if (index < 0 || static_cast<size_t>(index) >= gltf.accessors.size()) {
        Fail(ModelErrorKind::BadAccessor, name + " does not exist");
    }
    const tinygltf::Accessor& accessor = gltf.accessors[static_cast<size_t>(index)];
    // A sparse accessor keeps replacements for some elements elsewhere, so reading its buffer view
    // alone would give wrong values.
    if (accessor.sparse.isSparse) {
        Fail(ModelErrorKind::BadAccessor, name + " is sparse, which is not read");
    }
    ElementRange range;
    range.count = accessor.count;
    range.componentType = accessor.componentType;
    range.components = ComponentsOf(accessor.type);
    range.normalized = accessor.normalized;
    const size_t componentBytes = ComponentBytes(accessor.componentType);
    if (componentBytes == 0 || range.components == 0) {
        Fail(ModelErrorKind::BadAccessor, name + " has an unknown component or element type");
    }
    // Callers size their vectors from count, so it is capped first, at 3 * 1048576 = 3145728
    // elements.
    if (range.count > MaxModelVertices * 3) {
        Fail(ModelErrorKind::BadAccessor, name + " has more elements than a model may have");
    }
    // An empty accessor needs no buffer view. It must leave before the span below, where count - 1
    // would wrap around.
    if (range.count == 0) {
        return range;
    }
    if (accessor.bufferView < 0 || static_cast<size_t>(accessor.bufferView) >= gltf.bufferViews.size()) {
        Fail(ModelErrorKind::BadAccessor, name + " has no buffer view");
    }
    const tinygltf::BufferView& view = gltf.bufferViews[static_cast<size_t>(accessor.bufferView)];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= gltf.buffers.size()) {
        Fail(ModelErrorKind::BadAccessor, name + "'s buffer view names no buffer");
    }
    const std::vector<unsigned char>& data = gltf.buffers[static_cast<size_t>(view.buffer)].data;
    const size_t elementBytes = componentBytes * static_cast<size_t>(range.components);
    // A stride of 0 means the elements are tightly packed: three floats are then 12 bytes apart.
    range.stride = view.byteStride == 0 ? elementBytes : view.byteStride;
    if (range.stride < elementBytes) {
        Fail(ModelErrorKind::BadAccessor, name + "'s stride is shorter than its elements");
    }
    // The last element needs only its own bytes, not a full stride: 10 elements of 12 bytes at
    // stride 16 span 16 * 9 + 12 = 156 bytes, not 160.
    const size_t span = accessor.byteOffset + range.stride * (range.count - 1) + elementBytes;
    // The first test keeps the subtraction in the second from wrapping below zero, so their order
    // matters.
    if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset ||
        span > view.byteLength) {
        Fail(ModelErrorKind::BadAccessor, name + " reaches past the end of its buffer");
    }
    range.first = data.data() + view.byteOffset + accessor.byteOffset;
    return range;
}

// Copies the bytes instead of casting the pointer, because an offset or stride from a file need
// not be aligned for T. The bytes are taken in the machine's own order.
template <typename T>
T Load(const unsigned char* at) {
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value;
}

// One component as a float: floats as they are, normalised integers to 0..1.
float ComponentAt(const ElementRange& range, size_t element, int component) {
    // For floats at stride 12, component 1 of element 2 lies 12 * 2 + 4 * 1 = 28 bytes past first.
    const unsigned char* at = range.first + range.stride * element +
                              ComponentBytes(range.componentType) * static_cast<size_t>(component);
    switch (range.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return Load<float>(at);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return static_cast<float>(Load<uint8_t>(at)) / 255.0f;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return static_cast<float>(Load<uint16_t>(at)) / 65535.0f;
        // ReadVectors and ReadColors refuse other component types before they call this.
        default:
            return 0;
    }
}

// Serves both positions and normals, as a mirror in x acts the same way on both. Normals keep the
// length they have in the file.
std::vector<Vec3> ReadVectors(const tinygltf::Model& gltf, int index, const std::string& what) {
    const ElementRange range = CheckedRange(gltf, index, what);
    if (range.components != 3 || range.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) {
        Fail(ModelErrorKind::BadAccessor, what + " must be three floats per vertex");
    }
    std::vector<Vec3> vectors(range.count);
    for (size_t i = 0; i < range.count; ++i) {
        // Mirrored in x: glTF is right-handed.
        vectors[i] = {-ComponentAt(range, i, 0), ComponentAt(range, i, 1), ComponentAt(range, i, 2)};
        if (!std::isfinite(vectors[i].x) || !std::isfinite(vectors[i].y) || !std::isfinite(vectors[i].z)) {
            Fail(ModelErrorKind::BadAccessor, what + " holds a value that is not a finite number");
        }
    }
    return vectors;
}

// Clamping first keeps pow away from negative input and the result in 0..1. A linear 0.5 comes out
// as about 0.735.
float LinearToScreen(float linear) {
    linear = std::clamp(linear, 0.0f, 1.0f);
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

// Returns exactly one colour per vertex. The factor is linear too, and alpha is not light, so it
// skips the sRGB curve.
std::vector<Color> ReadColors(const tinygltf::Model& gltf, int index, size_t vertices, const Vec4& factor) {
    std::vector<Color> colors(vertices);
    // A negative index means the primitive has no colours; white times the factor is the factor
    // itself.
    if (index < 0) {
        for (Color& color : colors) {
            color = {LinearToScreen(factor.r), LinearToScreen(factor.g), LinearToScreen(factor.b), factor.a};
        }
        return colors;
    }
    const ElementRange range = CheckedRange(gltf, index, "COLOR_0");
    const bool floats = range.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
    // Integers not marked as normalised are refused, because ComponentAt would divide them by 255
    // or 65535 regardless.
    const bool normalisedIntegers =
        range.normalized && (range.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                             range.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    if ((range.components != 3 && range.components != 4) || !(floats || normalisedIntegers)) {
        Fail(ModelErrorKind::BadAccessor, "COLOR_0 must be three or four floats or normalised integers");
    }
    // Without this match the loop below could read past the checked range.
    if (range.count != vertices) {
        Fail(ModelErrorKind::BadAccessor, "COLOR_0 has a different count from POSITION");
    }
    for (size_t i = 0; i < vertices; ++i) {
        // Three-component colours carry no alpha and count as opaque.
        Vec4 linear{ComponentAt(range, i, 0), ComponentAt(range, i, 1), ComponentAt(range, i, 2),
                    range.components == 4 ? ComponentAt(range, i, 3) : 1.0f};
        if (!std::isfinite(linear.r) || !std::isfinite(linear.g) || !std::isfinite(linear.b) ||
            !std::isfinite(linear.a)) {
            Fail(ModelErrorKind::BadAccessor, "COLOR_0 holds a value that is not a finite number");
        }
        // Multiplied while both sides are still linear; after the conversion the product would be
        // a different shade.
        linear *= factor;
        colors[i] = {LinearToScreen(linear.r), LinearToScreen(linear.g), LinearToScreen(linear.b),
                     std::clamp(linear.a, 0.0f, 1.0f)};
    }
    return colors;
}

// What comes back is whole triangles with every index below vertices. FaceNormals uses the indices
// on positions without checking again, so that promise must hold.
std::vector<uint32_t> ReadIndices(const tinygltf::Model& gltf, int index, size_t vertices) {
    std::vector<uint32_t> indices;
    // Without an index accessor the vertices are taken in order, each three in a row making a
    // triangle: 0, 1, 2, then 3, 4, 5.
    if (index < 0) {
        indices.resize(vertices);
        for (size_t i = 0; i < vertices; ++i) {
            indices[i] = static_cast<uint32_t>(i);
        }
    } else {
        const ElementRange range = CheckedRange(gltf, index, "indices");
        if (range.components != 1) {
            Fail(ModelErrorKind::BadAccessor, "indices must be scalars");
        }
        indices.resize(range.count);
        for (size_t i = 0; i < range.count; ++i) {
            const unsigned char* at = range.first + range.stride * i;
            switch (range.componentType) {
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    indices[i] = Load<uint8_t>(at);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                    indices[i] = Load<uint16_t>(at);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                    indices[i] = Load<uint32_t>(at);
                    break;
                default:
                    Fail(ModelErrorKind::BadAccessor, "indices must be unsigned integers");
            }
            if (indices[i] >= vertices) {
                Fail(ModelErrorKind::BadIndices, "index " + std::to_string(indices[i]) + " is past the " +
                                                     std::to_string(vertices) + " vertices");
            }
        }
    }
    // Applies to both branches: 7 vertices without indices fail here just as 7 indices do.
    if (indices.size() % 3 != 0) {
        Fail(ModelErrorKind::BadIndices, "the indices do not make whole triangles");
    }
    return indices;
}

// --- Primitives and meshes

std::string_view ModeName(int mode) {
    switch (mode) {
        case TINYGLTF_MODE_POINTS:
            return "points";
        case TINYGLTF_MODE_LINE:
            return "lines";
        case TINYGLTF_MODE_LINE_LOOP:
            return "a line loop";
        case TINYGLTF_MODE_LINE_STRIP:
            return "a line strip";
        case TINYGLTF_MODE_TRIANGLE_STRIP:
            return "a triangle strip";
        case TINYGLTF_MODE_TRIANGLE_FAN:
            return "a triangle fan";
        default:
            return "an unknown mode";
    }
}

// A missing material, or a factor that is not four numbers, gives 1 in each component, which
// leaves colours unscaled instead of failing the load.
Vec4 BaseColorFactor(const tinygltf::Model& gltf, int material) {
    if (material < 0 || static_cast<size_t>(material) >= gltf.materials.size()) {
        return Vec4(1);
    }
    const std::vector<double>& factor =
        gltf.materials[static_cast<size_t>(material)].pbrMetallicRoughness.baseColorFactor;
    if (factor.size() != 4) {
        return Vec4(1);
    }
    return {static_cast<float>(factor[0]), static_cast<float>(factor[1]), static_cast<float>(factor[2]),
            static_cast<float>(factor[3])};
}

// Normals from the faces around each vertex, for primitives that come without.
std::vector<Vec3> FaceNormals(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices) {
    std::vector<Vec3> normals(positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& a = positions[indices[i]];
        const Vec3& b = positions[indices[i + 1]];
        const Vec3& c = positions[indices[i + 2]];
        // Clockwise from outside in the engine's left-handed space.
        const Vec3 face = glm::cross(b - a, c - a);
        for (size_t k = 0; k < 3; ++k) {
            // The cross product's length is twice the triangle's area, so adding it unnormalised
            // lets large faces weigh more than small ones at a shared vertex.
            normals[indices[i + k]] += face;
        }
    }
    for (Vec3& n : normals) {
        // The sum is zero for a vertex no triangle uses, or where faces have no area or cancel
        // out. Normalising it would divide by zero, so it points up.
        n = glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, 1, 0);
    }
    return normals;
}

// Adds one primitive to the end of mesh. Everything is read into local vectors and checked first,
// then appended together, so positions, normals and colors stay equally long.
void AppendPrimitive(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive, Mesh& mesh) {
    // A mode of -1 is one that was not set, and glTF's default is triangles.
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
        Fail(
            ModelErrorKind::UnsupportedPrimitive,
            "a primitive is drawn as " + std::string(ModeName(primitive.mode)) + "; only triangles are read");
    }
    // Gives -1 for an absent attribute, which the checks below and ReadColors take as "not there".
    auto attribute = [&](const char* name) {
        auto it = primitive.attributes.find(name);
        return it == primitive.attributes.end() ? -1 : it->second;
    };
    const int positionIndex = attribute("POSITION");
    if (positionIndex < 0) {
        Fail(ModelErrorKind::MissingAttribute, "a primitive has no POSITION");
    }
    std::vector<Vec3> positions = ReadVectors(gltf, positionIndex, "POSITION");
    // Counts the primitives already in this mesh. The limit also keeps first + index far inside 32
    // bits.
    if (mesh.positions.size() + positions.size() > MaxModelVertices) {
        Fail(ModelErrorKind::BadAccessor, "the model has more vertices than a model may have");
    }
    std::vector<uint32_t> indices = ReadIndices(gltf, primitive.indices, positions.size());
    // Has to come before FaceNormals, which takes its direction from the corner order; with the
    // old order the generated normals would point inward.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::swap(indices[i + 1], indices[i + 2]);  // the mirror in x turns every face over
    }
    std::vector<Vec3> normals;
    if (const int normalIndex = attribute("NORMAL"); normalIndex >= 0) {
        normals = ReadVectors(gltf, normalIndex, "NORMAL");
        if (normals.size() != positions.size()) {
            Fail(ModelErrorKind::BadAccessor, "NORMAL has a different count from POSITION");
        }
    } else {
        normals = FaceNormals(positions, indices);
    }
    std::vector<Color> colors =
        ReadColors(gltf, attribute("COLOR_0"), positions.size(), BaseColorFactor(gltf, primitive.material));

    // Indices in the file count from the primitive's own first vertex. After a primitive of 24
    // vertices, the next one's index 0 becomes 24.
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), positions.begin(), positions.end());
    mesh.normals.insert(mesh.normals.end(), normals.begin(), normals.end());
    mesh.colors.insert(mesh.colors.end(), colors.begin(), colors.end());
    for (uint32_t index : indices) {
        mesh.indices.push_back(first + index);
    }
}

// Joins all primitives of one glTF mesh into one Mesh, their material colours already baked into
// the vertices. The index must be valid; MeshAt checks it.
std::shared_ptr<const Mesh> ReadMesh(const tinygltf::Model& gltf, size_t index) {
    auto mesh = std::make_shared<Mesh>();
    for (const tinygltf::Primitive& primitive : gltf.meshes[index].primitives) {
        AppendPrimitive(gltf, primitive, *mesh);
    }
    return mesh;
}

// --- Nodes

Mat4 LocalMatrix(const tinygltf::Node& node) {
    // A full matrix takes precedence; translation, rotation and scale are then not looked at.
    if (node.matrix.size() == 16) {
        Mat4 m;
        for (int i = 0; i < 16; ++i) {
            // Both sides store columns one after another, so element 12 lands in m[3][0], the x
            // translation.
            m[i / 4][i % 4] = static_cast<float>(node.matrix[static_cast<size_t>(i)]);
        }
        return m;
    }
    // Each step multiplies on the right, giving translation * rotation * scale, so a vertex is
    // scaled first and moved last. Parts the node leaves out count as identity.
    Mat4 m{1};
    if (node.translation.size() == 3) {
        m = glm::translate(
            m, Vec3(static_cast<float>(node.translation[0]), static_cast<float>(node.translation[1]),
                    static_cast<float>(node.translation[2])));
    }
    if (node.rotation.size() == 4) {
        // glTF stores a quaternion as x, y, z, w, while this constructor takes w first.
        const Quat q(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                     static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]));
        m *= glm::mat4_cast(glm::normalize(q));
    }
    if (node.scale.size() == 3) {
        m = glm::scale(m, Vec3(static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]),
                               static_cast<float>(node.scale[2])));
    }
    return m;
}

bool Finite(const Mat4& m) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            if (!std::isfinite(m[c][r])) {
                return false;
            }
        }
    }
    return true;
}

// Walks the node tree depth first and fills the model's parts and markers, each parent ahead of
// its children. It keeps references to both models, so they must outlive it.
class NodeWalker {
  public:
    NodeWalker(const tinygltf::Model& gltf, Model& model) : _gltf(gltf), _model(model) {}

    // parent is the combined transform of the nodes above, still in glTF's space; roots get the
    // identity.
    void Visit(int index, const Mat4& parent) {
        if (index < 0 || static_cast<size_t>(index) >= _gltf.nodes.size()) {
            Fail(ModelErrorKind::BadHierarchy, "node " + std::to_string(index) + " does not exist");
        }
        // _path holds just the nodes between the root and this one. Meeting one of them again
        // means a cycle, which would otherwise recurse without end.
        if (!_path.insert(index).second) {
            Fail(ModelErrorKind::BadHierarchy, "node " + std::to_string(index) + " is its own ancestor");
        }
        const tinygltf::Node& node = _gltf.nodes[static_cast<size_t>(index)];
        const Mat4 world = parent * LocalMatrix(node);
        // Tested after the multiplication, because two finite matrices can still overflow to
        // infinity in their product.
        if (!Finite(world)) {
            Fail(ModelErrorKind::BadHierarchy,
                 "node " + std::to_string(index) + " has a transform that is not finite");
        }
        // The same placement in the engine's space: mirrored in x on both sides.
        static const Mat4 mirror = glm::scale(Mat4(1), Vec3(-1, 1, 1));
        // The right-hand mirror undoes the one ReadVectors put into the vertices, and the
        // left-hand one mirrors the placed result. A translation of (2, 0, 0) becomes (-2, 0, 0).
        const Mat4 placed = mirror * world * mirror;
        if (node.mesh >= 0) {
            _model.parts.push_back({node.name, placed, MeshAt(node.mesh)});
        } else {
            _model.markers.push_back({node.name, placed});
        }
        for (int child : node.children) {
            // Children get world, not placed: the mirror is applied afresh at each node and must
            // not build up down the tree.
            Visit(child, world);
        }
        // Leaving the node takes it off the path, so a node reached again along another branch is
        // not mistaken for a cycle.
        _path.erase(index);
    }

  private:
    // Nodes that name the same mesh share one Mesh object, read on first use. Visit calls this
    // only for an index of 0 or more, so just the upper bound is checked.
    std::shared_ptr<const Mesh> MeshAt(int index) {
        if (static_cast<size_t>(index) >= _gltf.meshes.size()) {
            Fail(ModelErrorKind::BadHierarchy,
                 "a node names mesh " + std::to_string(index) + ", which does not exist");
        }
        auto& slot = _meshes[index];
        if (!slot) {
            slot = ReadMesh(_gltf, static_cast<size_t>(index));
        }
        return slot;
    }

    const tinygltf::Model& _gltf;
    Model& _model;
    std::set<int> _path;
    std::map<int, std::shared_ptr<const Mesh>> _meshes;
};

// Gives the nodes of the default scene, or of the first scene when the default is unset or out of
// range. Without scenes, the roots are the nodes that are nobody's child; if all nodes sit in
// cycles there are none, and Read ends with NoMesh.
std::vector<int> RootNodes(const tinygltf::Model& gltf) {
    if (!gltf.scenes.empty()) {
        const size_t scene =
            gltf.defaultScene >= 0 && static_cast<size_t>(gltf.defaultScene) < gltf.scenes.size()
                ? static_cast<size_t>(gltf.defaultScene)
                : 0;
        return gltf.scenes[scene].nodes;
    }
    std::vector<bool> isChild(gltf.nodes.size(), false);
    for (const tinygltf::Node& node : gltf.nodes) {
        for (int child : node.children) {
            // A child out of range is passed over here only to keep the write in bounds; Visit
            // fails on it when the walk gets there.
            if (child >= 0 && static_cast<size_t>(child) < isChild.size()) {
                isChild[static_cast<size_t>(child)] = true;
            }
        }
    }
    std::vector<int> roots;
    for (size_t i = 0; i < gltf.nodes.size(); ++i) {
        if (!isChild[i]) {
            roots.push_back(static_cast<int>(i));
        }
    }
    return roots;
}

// A model reads only files in its own folder or below it (its side buffers),
// each within the size a model may have.
bool ReadInsideFolder(std::vector<unsigned char>* out, std::string* err, const std::string& path,
                      void* folder) {
    std::error_code error;
    // Resolves ".." and symbolic links first, so the comparison is between real locations and not
    // spellings.
    const std::filesystem::path inside = std::filesystem::weakly_canonical(path, error);
    const std::filesystem::path root = *static_cast<const std::filesystem::path*>(folder);
    // Compares whole path components, not characters: "/m/ship2/a.bin" is not inside "/m/ship",
    // though its text starts the same way. The file is inside when all of root was matched.
    const auto [rootEnd, insideEnd] = std::mismatch(root.begin(), root.end(), inside.begin(), inside.end());
    if (error || rootEnd != root.end()) {
        *err += "\"" + path + "\" lies outside the model's folder\n";
        return false;
    }
    // The size is checked before the read, so an oversized buffer is never loaded. On failure
    // file_size gives the largest possible value, so a missing file stops here too.
    if (std::filesystem::file_size(inside, error) > MaxModelFileBytes || error) {
        *err +=
            "\"" + path + "\" is missing or larger than " + std::to_string(MaxModelFileBytes) + " bytes\n";
        return false;
    }
    // Opens the resolved path that was just checked, not the spelling from the model file.
    return tinygltf::ReadWholeFile(out, err, inside.string(), nullptr);
}

// Pictures are not part of what the game reads from a model.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
               void*) {
    // Reporting success lets a file with pictures load without decoding them.
    return true;
}

// Runs the whole load in order: file checks, parsing, node walk, final check. It returns a
// complete model or throws a Failure.
Model Read(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Fail(ModelErrorKind::MissingFile, "no such file");
    }
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error || bytes > MaxModelFileBytes) {
        Fail(ModelErrorKind::TooLarge,
             "the file is larger than " + std::to_string(MaxModelFileBytes) + " bytes");
    }
    tinygltf::TinyGLTF reader;
    reader.SetImageLoader(SkipImage, nullptr);
    // ReadInsideFolder compares against this path, so it must be in canonical form as well. The
    // reader keeps only its address, so it has to live until loading is done.
    std::filesystem::path folder = std::filesystem::weakly_canonical(file, error).parent_path();
    reader.SetFsCallbacks({&tinygltf::FileExists, &tinygltf::ExpandFilePath, &ReadInsideFolder,
                           &tinygltf::WriteWholeFile, &folder});
    tinygltf::Model gltf;
    std::string problem;
    std::string warning;
    // The extension alone picks the parser; the contents are not probed.
    const bool binary = file.extension() == ".glb";
    const bool read = binary ? reader.LoadBinaryFromFile(&gltf, &problem, &warning, file.string())
                             : reader.LoadASCIIFromFile(&gltf, &problem, &warning, file.string());
    if (!read) {
        Fail(ModelErrorKind::Unreadable, problem.empty() ? "not a glTF file" : problem);
    }
    Model model;
    // One walker serves all roots, so a mesh used under several of them is read once.
    NodeWalker walker(gltf, model);
    for (int root : RootNodes(gltf)) {
        walker.Visit(root, Mat4(1));
    }
    // Markers alone do not make a model, nor do meshes without a single triangle.
    if (model.TriangleCount() == 0) {
        Fail(ModelErrorKind::NoMesh, "the file has no triangles to draw");
    }
    return model;
}

}  // namespace

// Short names for messages, such as the one ModelCache logs. With no default case, a compiler that
// checks enum switches can point out a new kind that lacks a name.
std::string_view ModelErrorKindName(ModelErrorKind kind) {
    switch (kind) {
        case ModelErrorKind::None:
            return "none";
        case ModelErrorKind::MissingFile:
            return "missing file";
        case ModelErrorKind::TooLarge:
            return "too large";
        case ModelErrorKind::Unreadable:
            return "unreadable";
        case ModelErrorKind::NoMesh:
            return "no mesh";
        case ModelErrorKind::UnsupportedPrimitive:
            return "unsupported primitive";
        case ModelErrorKind::MissingAttribute:
            return "missing attribute";
        case ModelErrorKind::BadAccessor:
            return "bad accessor";
        case ModelErrorKind::BadIndices:
            return "bad indices";
        case ModelErrorKind::BadHierarchy:
            return "bad hierarchy";
    }
    return "unknown";
}

// If Read throws, model stays empty and the error gets the kind and the file's path. Only Failure
// is caught; other exceptions, such as running out of memory, reach the caller.
ModelLoad LoadModelFile(const std::filesystem::path& file) {
    ModelLoad load;
    try {
        load.model = Read(file);
    } catch (const Failure& failure) {
        load.error = {failure.kind, file.string() + ": " + failure.message};
    }
    return load;
}

}  // namespace engine
