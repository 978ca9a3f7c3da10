/*
 * Draws the 3D scene once for each camera. Draw first has Collect turn the drawables into a list
 * of items, with textures, material values and world matrices settled once for all cameras.
 * DrawCamera then walks that list: opaque meshes with depth writes, then see-through meshes,
 * sprites and particles in sorted order. Mesh data goes to the GPU at its first draw and stays
 * until a sweep finds the mesh gone, while sprites and particles are rebuilt as camera-facing
 * quads each time. Transparent entries point into the item list, so it must not change while
 * cameras are drawn.
 */
#include "SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "Gl.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/Node.h"
#include "math/Rotation.h"
#include "scene3d/Camera.h"
#include "scene3d/Drawable.h"
#include "scene3d/Material.h"
#include "scene3d/MaterialKinds.h"
#include "scene3d/Mesh.h"
#include "scene3d/ParticleSystem.h"
#include "scene3d/Renderer.h"
#include "scene3d/Transform.h"

namespace engine {

namespace {

// A rolling surface is moved up and down by a sine of x + z. Its normal comes from the derivative,
// which is the same along x and z, and replaces the mesh's own, so the shading suits a flat, level
// mesh. With frequency 2 and amplitude 0.1, phase 0 gives a slope of 0.2 and a normal along (-0.2,
// 1, -0.2).
const char* const LitVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 vertexColor;
uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;
uniform mat3 normalMatrix;
uniform int rolling;
uniform float rollSpeed;
uniform float rollFrequency;
uniform float rollAmplitude;
uniform float time;
out vec3 worldNormal;
out vec3 worldPosition;
out vec2 fragmentUv;
out vec4 fragmentColor;
void main() {
    vec4 world = model * vec4(position, 1.0);
    vec3 n = normalize(normalMatrix * normal);
    if (rolling == 1) {
        float phase = (world.x + world.z) * rollFrequency + time * rollSpeed;
        world.y += sin(phase) * rollAmplitude;
        float slope = cos(phase) * rollFrequency * rollAmplitude;
        n = normalize(vec3(-slope, 1.0, -slope));
    }
    worldPosition = world.xyz;
    worldNormal = n;
    // Mesh coordinates have v = 0 at the picture's bottom; textures store the top first.
    fragmentUv = vec2(uv.x, 1.0 - uv.y);
    fragmentColor = vertexColor;
    gl_Position = projection * view * world;
}
)";

// Light never falls below 0.4 of the base colour: a face turned from the light gets 0.4, one at 60
// degrees to it 0.7, one facing it 1. The rim is added on top and grows as the surface turns away
// from the eye: 0 when facing it, 0.25 at 60 degrees, 1 at the edge.
const char* const LitFragment = R"(
in vec3 worldNormal;
in vec3 worldPosition;
in vec2 fragmentUv;
in vec4 fragmentColor;
uniform vec4 color;
uniform sampler2D picture;
uniform vec3 lightDirection;
uniform vec3 eye;
uniform float rimPower;
out vec4 outColor;
void main() {
    vec3 n = normalize(worldNormal);
    if (!gl_FrontFacing) {
        n = -n;
    }
    float diffuse = max(dot(n, -lightDirection), 0.0);
    vec4 base = texture(picture, fragmentUv) * color * fragmentColor;
    vec3 lit = base.rgb * (0.4 + 0.6 * diffuse);
    float rim = pow(1.0 - max(dot(n, normalize(eye - worldPosition)), 0.0), 2.0);
    outColor = vec4(lit + vec3(rim * rimPower), base.a);
}
)";

// Corners arrive in world space with uv already top first, so there is no model matrix and no flip
// as in the lit shader.
const char* const BillboardVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 fragmentUv;
out vec4 fragmentColor;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    fragmentUv = uv;
    fragmentColor = color;
}
)";

// The uniforms of each program, in the order of their names below.
enum class Lit {
    Model,
    View,
    Projection,
    NormalMatrix,
    Color,
    LightDirection,
    Eye,
    RimPower,
    Rolling,
    RollSpeed,
    RollFrequency,
    RollAmplitude,
    Time,
    Picture,
    // Not a uniform: its value is the number of entries before it, for the check below.
    Count
};
constexpr const char* LitNames[] = {
    "model",    "view",    "projection", "normalMatrix",  "color",         "lightDirection", "eye",
    "rimPower", "rolling", "rollSpeed",  "rollFrequency", "rollAmplitude", "time",           "picture"};
// Catches a name added or left out, but not two names swapped; the order has to be kept by hand.
static_assert(std::size(LitNames) == static_cast<size_t>(Lit::Count));

enum class Billboard { ViewProjection, Picture, Count };
constexpr const char* BillboardNames[] = {"viewProjection", "picture"};
static_assert(std::size(BillboardNames) == static_cast<size_t>(Billboard::Count));

constexpr float PixelsPerUnit = 100;  // a sprite's picture pixels per world unit

// A white disc whose alpha fades to 0 at the rim. The factor 1.6 keeps it fully opaque out to
// 0.375 of the radius; halfway out, fall is 0.5 and alpha 0.8, stored as 204. The size must be
// above 1, since centre would be 0 and is divided by.
Bitmap SoftDisc(int size) {
    Bitmap image(size, size);
    const float centre = static_cast<float>(size - 1) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) - centre) / centre;
            const float dy = (static_cast<float>(y) - centre) / centre;
            const float fall = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            uint8_t* p = image.At(x, y);
            // White even where alpha is 0, so filtering brings no dark fringe and the particle's
            // colour alone tints the disc.
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(255.0f * std::min(1.0f, fall * 1.6f)));
        }
    }
    return image;
}

}  // namespace

struct SceneDrawer::GpuMesh {
    // Weak, so that the cache does not keep a mesh alive, and so that a new mesh at an old address
    // can be told from the one before.
    std::weak_ptr<const Mesh> source;
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    // Stays 0 for a mesh that cannot be drawn, which is how MeshOnGpu remembers having refused it.
    GLsizei count = 0;

    // A refused mesh never got any GL names; deleting the name 0 is ignored by GL.
    ~GpuMesh() {
        glDeleteBuffers(1, &indices);
        glDeleteBuffers(1, &vertices);
        glDeleteVertexArrays(1, &vertexArray);
    }
};

SceneDrawer::SceneDrawer(Engine& engine, PictureCache& pictures)
    : _engine(engine),
      _pictures(pictures),
      _lit("lit", LitVertex, LitFragment, LitNames),
      _billboard("billboard", BillboardVertexSource, gl::TintedPictureFragment, BillboardNames) {
    Bitmap white(1, 1);
    white.rgba = {255, 255, 255, 255};
    _white = std::make_unique<Texture>(white, false);
    _particle = std::make_unique<Texture>(SoftDisc(64));

    // The layout is recorded once. FlushBillboards replaces the buffer's store, but the buffer's
    // name stays, so the array remains valid.
    glGenVertexArrays(1, &_billboardArray);
    glGenBuffers(1, &_billboardBuffer);
    glBindVertexArray(_billboardArray);
    glBindBuffer(GL_ARRAY_BUFFER, _billboardBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(BillboardVertex));
    gl::FloatAttribute(0, 3, stride, offsetof(BillboardVertex, position));
    gl::FloatAttribute(1, 2, stride, offsetof(BillboardVertex, uv));
    gl::FloatAttribute(2, 4, stride, offsetof(BillboardVertex, color));
    glBindVertexArray(0);
}

SceneDrawer::~SceneDrawer() {
    _meshes.clear();
    glDeleteBuffers(1, &_billboardBuffer);
    glDeleteVertexArrays(1, &_billboardArray);
}

// The texture and kind are worked out again when the material's texture revision changes. A
// material whose picture is missing gets the white texture and so shows its plain colour.
const SceneDrawer::MaterialLook& SceneDrawer::LookOf(const Material& material) {
    // A material's shader name never changes: its kind is looked up with its textures.
    return _materialLooks.Get(material, material.TextureRevision(), [&] {
        const MaterialKinds& kinds = _engine.Extension<MaterialKinds>();
        const int kind = kinds.Find(material.Shader());
        const Texture* texture = _pictures.Find(kinds.At(kind).TexturePicture(material));
        return MaterialLook{texture != nullptr ? texture : _white.get(), kind};
    });
}

void SceneDrawer::Collect() {
    // Stands in for meshes without a material. Being static, it keeps one address and one entry in
    // the look cache.
    static const Material plain("Default");
    MaterialKinds& kinds = _engine.Extension<MaterialKinds>();
    // Looks hold a kind's number and the texture that kind chose, so a change to the kinds makes
    // all of them out of date, though no material's revision has moved.
    if (kinds.Revision() != _kindsRevision) {
        _materialLooks.Clear();
        _kindsRevision = kinds.Revision();
    }
    _items.clear();
    _engine.Extension<Drawables>().ForEach([this, &kinds](const Drawable& drawable) {
        Item item;
        switch (drawable.DrawKind()) {
            case Drawable::Kind::Mesh: {
                item.mesh = static_cast<const MeshRenderer*>(&drawable);
                const Material* given = item.mesh->GetMaterial();
                const Material& material = given != nullptr ? *given : plain;
                const MaterialLook& look = LookOf(material);
                const MaterialKind& kind = kinds.At(look.kind);
                item.texture = look.texture;
                item.rolling = kind.shading == Shading::Rolling;
                // Read anew each frame, unlike the texture, so a changed colour or rim shows
                // without a new texture revision.
                item.shading = kind.Read(material);
                break;
            }
            case Drawable::Kind::Sprite: {
                item.sprite = static_cast<const SpriteRenderer*>(&drawable);
                // A null result is cached as well: a sprite whose picture was not found is not
                // looked up again until its picture revision changes.
                item.texture = _spritePictures.Get(*item.sprite, item.sprite->PictureRevision(),
                                                   [&] { return _pictures.Find(item.sprite->Picture()); });
                if (item.texture == nullptr) {
                    // Leaves only the lambda: this sprite gets no item, and the walk goes on.
                    return;
                }
                break;
            }
            case Drawable::Kind::Particles:
                item.particles = static_cast<const ParticleSystem*>(&drawable);
                item.texture = _particle.get();
                break;
        }
        if (const Transform* transform = Transform::Of(drawable.GetNode())) {
            item.localToWorld = transform->LocalToWorld();
        }
        // The fourth column of the matrix is its translation, the object's place in the world.
        item.position = Vec3(item.localToWorld[3]);
        _items.push_back(item);
    });
}

void SceneDrawer::Draw(int width, int height, FrameStats& stats) {
    const Cameras& cameras = _engine.Extension<Cameras>();
    // Without a camera nothing is collected, and the sweep below does not advance either.
    if (!cameras.Any()) {
        return;
    }
    Collect();
    cameras.ForEach([&](const Camera& camera) { DrawCamera(camera, width, height, stats); });
    // The last camera leaves its own rectangle and depth and culling state behind; without this
    // reset, whatever is drawn next would be cut to that rectangle.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glViewport(0, 0, width, height);

    // What nobody holds any more leaves the GPU and the caches now and then.
    if (++_sweepFrame % 120 == 0) {
        std::erase_if(_meshes, [](const auto& entry) { return entry.second->source.expired(); });
        _spritePictures.Sweep();
        _materialLooks.Sweep();
    }
}

// Gives the mesh's GPU copy, uploading it at the first call, or null if it cannot be drawn. The
// same mesh is not uploaded twice, so later changes to its arrays do not show.
SceneDrawer::GpuMesh* SceneDrawer::MeshOnGpu(const std::shared_ptr<const Mesh>& mesh) {
    auto& slot = _meshes[mesh.get()];
    // The address alone is not enough, as a new mesh may take the place of a freed one before the
    // sweep. For a freed mesh lock() gives null, which differs from mesh, and the slot is filled
    // again.
    if (slot && slot->source.lock() == mesh) {
        return slot->count > 0 ? slot.get() : nullptr;
    }
    slot = std::make_unique<GpuMesh>();
    // Set before the checks, so that a refused mesh is recognised next time and its error is
    // logged once, not every frame.
    slot->source = mesh;
    const size_t vertexCount = mesh->positions.size();
    // Must come before the normals are built, since that loop uses the indices on the arrays
    // unchecked.
    const bool indicesFit = std::all_of(mesh->indices.begin(), mesh->indices.end(),
                                        [&](uint32_t index) { return index < vertexCount; });
    if (!indicesFit) {
        Log::Error("A mesh names vertices it does not have; it is not drawn");
        return nullptr;
    }
    if (mesh->indices.empty()) {
        return nullptr;
    }
    // Built meshes may come without normals: the faces around each vertex give them.
    std::vector<Vec3> normals = mesh->normals;
    if (normals.size() != vertexCount) {
        normals.assign(vertexCount, Vec3(0));
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            const uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
            // Left unnormalised on purpose: the cross product's length is twice the triangle's
            // area, so larger faces weigh more in a vertex's normal.
            const Vec3 face =
                glm::cross(mesh->positions[b] - mesh->positions[a], mesh->positions[c] - mesh->positions[a]);
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    }
    std::vector<float> interleaved;
    interleaved.reserve(vertexCount * 12);
    for (size_t i = 0; i < vertexCount; ++i) {
        const Vec3& p = mesh->positions[i];
        // A vertex that no face uses, or whose faces cancel out, has a zero normal; normalising it
        // would divide by zero, so it points up instead.
        const Vec3 n = glm::length(normals[i]) > 0 ? glm::normalize(normals[i]) : Vec3(0, 1, 0);
        const Vec2 uv = i < mesh->uvs.size() ? mesh->uvs[i] : Vec2(0);
        const Color c = i < mesh->colors.size() ? mesh->colors[i] : Color::White();
        // Twelve floats a vertex: position at 0, normal at 3, uv at 6, colour at 8. The reserve
        // above and the stride and offsets below must follow any change.
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    glGenVertexArrays(1, &slot->vertexArray);
    glGenBuffers(1, &slot->vertices);
    glGenBuffers(1, &slot->indices);
    glBindVertexArray(slot->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, slot->vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    // Bound while the vertex array is, which records it; DrawMesh then binds only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = 12 * sizeof(float);
    gl::FloatAttribute(0, 3, stride, 0);
    gl::FloatAttribute(1, 3, stride, 3 * sizeof(float));
    gl::FloatAttribute(2, 2, stride, 6 * sizeof(float));
    gl::FloatAttribute(3, 4, stride, 8 * sizeof(float));
    glBindVertexArray(0);
    slot->count = static_cast<GLsizei>(mesh->indices.size());
    return slot.get();
}

// Draws all items into one camera's part of the window. Only depth is cleared there, so a later
// camera draws over the colours of an earlier one.
void SceneDrawer::DrawCamera(const Camera& camera, int width, int height, FrameStats& stats) {
    const Rect pixels = camera.PixelRect();
    // Edges are rounded, not sizes, so neighbouring cameras meet without a gap: halves of a window
    // 801 wide share the edge 400.5, which becomes 401 for both.
    const int x0 = std::clamp(static_cast<int>(std::lround(pixels.xMin())), 0, width);
    const int y0 = std::clamp(static_cast<int>(std::lround(pixels.yMin())), 0, height);
    const int x1 = std::clamp(static_cast<int>(std::lround(pixels.xMax())), 0, width);
    const int y1 = std::clamp(static_cast<int>(std::lround(pixels.yMax())), 0, height);
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    glViewport(x0, y0, x1 - x0, y1 - y0);
    // The viewport does not limit glClear, but the scissor box does; without it the depth of the
    // whole window would be cleared.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    const Mat4 view = camera.WorldToCameraMatrix();
    const Mat4 projection = camera.ProjectionMatrix();
    const Vec3 eye = camera.Position();
    const Quat rotation = camera.Rotation();
    // The sort below takes a larger value as farther, so view space z must grow away from the
    // camera.
    auto depthOf = [&](const Vec3& world) { return (view * Vec4(world, 1)).z; };

    // Opaque meshes first, any order, with depth.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // clockwise seen from outside, as the meshes are made
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    _transparent.clear();
    for (const Item& item : _items) {
        // The base colour's alpha alone decides. See-through texels or vertex colours on a mesh
        // with alpha 1 are drawn solid, as blending is off here.
        if (item.mesh != nullptr && item.shading.baseColor.a >= 1.0f) {
            DrawMesh(item, view, projection, eye, stats);
        } else {
            const int order = item.sprite != nullptr ? item.sprite->SortingOrder() : 0;
            // Meshes and particles sort as order 0, and each entry by the depth of its item's
            // origin, so large things that cross may overlap wrongly.
            _transparent.push_back({&item, order, depthOf(item.position)});
        }
    }

    // Then the see-through things, far to near, lower sorting orders first;
    // ties keep the listed order (a plain sort on the place in the list, as a
    // stable sort would take a buffer from the heap).
    std::sort(_transparent.begin(), _transparent.end(), [](const Transparent& a, const Transparent& b) {
        // Order outweighs depth: a near sprite of order -1 is drawn before, and so under, a far
        // one of order 0.
        if (a.order != b.order) {
            return a.order < b.order;
        }
        if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        return a.item < b.item;
    });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, so opaque meshes hide what lies behind them, but it is not written,
    // so see-through things do not cut each other out.
    glDepthMask(GL_FALSE);
    // The camera's own axes in world space; quads spanned by them lie parallel to its image plane.
    const Vec3 right = rotation * Axis::Right;
    const Vec3 up = rotation * Axis::Up;
    const Mat4 viewProjection = projection * view;
    for (const Transparent& entry : _transparent) {
        const Item& item = *entry.item;
        if (item.mesh != nullptr) {
            glEnable(GL_CULL_FACE);
            DrawMesh(item, view, projection, eye, stats);
            continue;
        }
        glDisable(GL_CULL_FACE);
        AddBillboards(item, right, up);
        // Flushed after each entry, not gathered by texture, because meshes and other textures may
        // come next in the sorted order.
        FlushBillboards(item.texture, viewProjection, stats);
    }
    glDepthMask(GL_TRUE);
}

void SceneDrawer::DrawMesh(const Item& item, const Mat4& view, const Mat4& projection, const Vec3& eye,
                           FrameStats& stats) {
    const std::shared_ptr<const Mesh>& mesh = item.mesh->GetMesh();
    if (!mesh || !_lit.Valid()) {
        return;
    }
    GpuMesh* gpu = MeshOnGpu(mesh);
    if (gpu == nullptr) {
        return;
    }
    _lit.Use();
    glUniformMatrix4fv(_lit[Lit::Model], 1, GL_FALSE, &item.localToWorld[0][0]);
    glUniformMatrix4fv(_lit[Lit::View], 1, GL_FALSE, &view[0][0]);
    glUniformMatrix4fv(_lit[Lit::Projection], 1, GL_FALSE, &projection[0][0]);
    // The inverse transpose keeps normals upright to the surface under uneven scale: with scale
    // (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0), where the model matrix would tilt it to
    // (2, 1, 0).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.localToWorld)));
    glUniformMatrix3fv(_lit[Lit::NormalMatrix], 1, GL_FALSE, &normalMatrix[0][0]);
    const Color& color = item.shading.baseColor;
    glUniform4f(_lit[Lit::Color], color.r, color.g, color.b, color.a);
    // The direction in which the light travels, worked out once; the shader negates it to point
    // towards the light.
    static const Vec3 sun = Euler(50, -30, 0) * Axis::Forward;
    glUniform3f(_lit[Lit::LightDirection], sun.x, sun.y, sun.z);
    glUniform3f(_lit[Lit::Eye], eye.x, eye.y, eye.z);
    glUniform1f(_lit[Lit::RimPower], item.shading.rimPower);
    glUniform1i(_lit[Lit::Rolling], item.rolling ? 1 : 0);
    glUniform1f(_lit[Lit::RollSpeed], item.shading.rollSpeed);
    glUniform1f(_lit[Lit::RollFrequency], item.shading.rollFrequency);
    glUniform1f(_lit[Lit::RollAmplitude], item.shading.rollAmplitude);
    glUniform1f(_lit[Lit::Time], static_cast<float>(_engine.GetTime().time));
    glUniform1i(_lit[Lit::Picture], 0);
    item.texture->Bind(0);

    glBindVertexArray(gpu->vertexArray);
    glDrawElements(GL_TRIANGLES, gpu->count, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++stats.drawCalls;
}

// Appends two triangles for a sprite, or for each particle, to _billboards; FlushBillboards must
// follow before the next item, as it draws the whole list with one texture.
void SceneDrawer::AddBillboards(const Item& item, const Vec3& right, const Vec3& up) {
    auto quad = [this](const Vec3& centre, const Vec3& halfRight, const Vec3& halfUp, const Color& color,
                       bool flip) {
        // Flipping swaps only the texture coordinates, so the quad keeps its shape and winding.
        const float u0 = flip ? 1.0f : 0.0f;
        const float u1 = flip ? 0.0f : 1.0f;
        // Stored textures have their top row at v = 0.
        const BillboardVertex lowerLeft{centre - halfRight - halfUp, {u0, 1}, color};
        const BillboardVertex upperLeft{centre - halfRight + halfUp, {u0, 0}, color};
        const BillboardVertex upperRight{centre + halfRight + halfUp, {u1, 0}, color};
        const BillboardVertex lowerRight{centre + halfRight - halfUp, {u1, 1}, color};
        _billboards.insert(_billboards.end(),
                           {lowerLeft, upperLeft, upperRight, lowerLeft, upperRight, lowerRight});
    };
    if (item.sprite != nullptr) {
        const Texture* texture = item.texture;
        // Column lengths give the scale without rotation or sign: a turned sprite still faces the
        // camera upright, and a negative scale does not mirror it.
        const Vec3 scale{glm::length(Vec3(item.localToWorld[0])), glm::length(Vec3(item.localToWorld[1])), 1};
        // A picture 200 pixels wide at scale 1.5 gives 200 / 100 * 0.5 * 1.5 = 1.5, a sprite 3
        // units wide.
        const float halfWidth = static_cast<float>(texture->Width()) / PixelsPerUnit * 0.5f * scale.x;
        const float halfHeight = static_cast<float>(texture->Height()) / PixelsPerUnit * 0.5f * scale.y;
        quad(item.position, right * halfWidth, up * halfHeight, item.sprite->GetColor(),
             item.sprite->FlipX());
        return;
    }
    // Particle positions are used as world positions; the item's matrix serves only to sort the
    // system as a whole. Within it, particles are drawn in their listed order, not by depth.
    for (const Particle& particle : item.particles->Particles()) {
        const float half = particle.size * 0.5f;
        quad(particle.position, right * half, up * half, particle.color, false);
    }
}

void SceneDrawer::FlushBillboards(const Texture* texture, const Mat4& viewProjection, FrameStats& stats) {
    // Cleared even when the program is not valid, or the list would grow with each item.
    if (_billboards.empty() || !_billboard.Valid()) {
        _billboards.clear();
        return;
    }
    _billboard.Use();
    glUniformMatrix4fv(_billboard[Billboard::ViewProjection], 1, GL_FALSE, &viewProjection[0][0]);
    glUniform1i(_billboard[Billboard::Picture], 0);
    texture->Bind(0);
    glBindVertexArray(_billboardArray);
    glBindBuffer(GL_ARRAY_BUFFER, _billboardBuffer);
    // A new store each time lets the size vary from item to item and leaves alone the data of
    // draws still waiting.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_billboards.size() * sizeof(BillboardVertex)),
                 _billboards.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_billboards.size()));
    glBindVertexArray(0);
    _billboards.clear();
    ++stats.drawCalls;
}

}  // namespace engine
