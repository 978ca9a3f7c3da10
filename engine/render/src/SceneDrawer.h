#pragma once
// SceneDrawer: the 3D part of a frame. For every enabled camera, in the order
// they were enabled, inside its pixel rectangle: opaque meshes with the lit
// shader (rolling or not), then, back to front, transparent meshes, sprites
// and particles as camera-facing quads.
//
// Materials: the engine's MaterialKinds table says, by the material's shader
// name, how it is shaded and which of its properties feed the colour, the
// texture, the rim light and the roll. Its kind is looked up once per change
// of its textures or of the table; its values are read by key every frame.
// A mesh's vertex colours multiply the material's colour.
//
// Light: a fixed sun from the direction (50, -30, 0) in degrees and an
// ambient part, so shapes read without lights in the scene data.
//
// What it draws comes from the engine's Drawables, not from a walk of the
// scene; pictures are looked up by path once per change of a sprite's picture
// or a material's textures; shader uniforms are located once.

#include <memory>
#include <unordered_map>
#include <vector>

#include "GlProgram.h"
#include "OwnerCache.h"
#include "math/Types.h"
#include "render/Renderer.h"
#include "scene3d/MaterialKinds.h"

namespace engine {

class Camera;
class Engine;
class Material;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
struct Mesh;

class SceneDrawer {
  public:
    SceneDrawer(Engine& engine, PictureCache& pictures);
    ~SceneDrawer();

    // Draws what every camera sees; the colour buffer is already cleared.
    void Draw(int width, int height, FrameStats& stats);

  private:
    struct GpuMesh;
    // What a material draws as, derived again when its textures or the kinds change.
    struct MaterialLook {
        const Texture* texture = nullptr;  // the white one when it has none
        int kind = MaterialKinds::Fallback;
    };
    struct Item {
        const MeshRenderer* mesh = nullptr;
        const SpriteRenderer* sprite = nullptr;
        const ParticleSystem* particles = nullptr;
        const Texture* texture = nullptr;
        bool rolling = false;
        ShadingValues shading;  // meshes: what their material gives the lit shader
        Mat4 localToWorld{1};
        Vec3 position{0};
    };
    struct Transparent {
        const Item* item;
        int order;
        float depth;
    };
    struct BillboardVertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    void Collect();
    void DrawCamera(const Camera& camera, int width, int height, FrameStats& stats);
    void DrawMesh(const Item& item, const Mat4& view, const Mat4& projection, const Vec3& eye,
                  FrameStats& stats);
    // Adds the camera-facing quads of a sprite or a particle system.
    void AddBillboards(const Item& item, const Vec3& right, const Vec3& up);
    void FlushBillboards(const Texture* texture, const Mat4& viewProjection, FrameStats& stats);
    GpuMesh* MeshOnGpu(const std::shared_ptr<const Mesh>& mesh);
    const MaterialLook& LookOf(const Material& material);

    Engine& _engine;
    PictureCache& _pictures;
    gl::Program _lit;
    gl::Program _billboard;
    std::unique_ptr<Texture> _white;
    std::unique_ptr<Texture> _particle;
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> _meshes;
    OwnerCache<const Texture*> _spritePictures;
    OwnerCache<MaterialLook> _materialLooks;
    uint32_t _kindsRevision = 0;
    int64_t _sweepFrame = 0;
    // Kept from frame to frame so that a steady scene allocates nothing.
    std::vector<Item> _items;
    std::vector<Transparent> _transparent;
    std::vector<BillboardVertex> _billboards;
    unsigned _billboardArray = 0;
    unsigned _billboardBuffer = 0;
};

}  // namespace engine
