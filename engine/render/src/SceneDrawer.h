#pragma once
// SceneDrawer: the 3D part of a frame. For every enabled camera, in the order
// they were enabled, inside its pixel rectangle: opaque meshes with the lit
// shader (or the wave shader for water), then, back to front, transparent
// meshes, sprites and particles as camera-facing quads.
//
// Materials: the colour is "_Color", else "_MainColor", else white; the
// texture "_MainTex"; "_MatCapPower" brightens the rims. A material whose
// shader name holds "Wave" or "Water", or that has the float "_Amplitude",
// is water: its surface rolls with "_Speed", "_Frequency" and "_Amplitude"
// along the world's x + z in game time. A mesh's vertex colours multiply
// the material's colour.
//
// Light: a fixed sun from the direction (50, -30, 0) in degrees and an
// ambient part, so shapes read without lights in the scene data.

#include <memory>
#include <unordered_map>
#include <vector>

#include "GlProgram.h"
#include "math/Types.h"
#include "render/Renderer.h"

namespace engine {

class Camera;
class Engine;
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
    struct LitUniforms;
    struct Item {
        const MeshRenderer* mesh = nullptr;
        const SpriteRenderer* sprite = nullptr;
        const ParticleSystem* particles = nullptr;
        Mat4 localToWorld{1};
        Vec3 position{0};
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

    Engine& _engine;
    PictureCache& _pictures;
    gl::Program _lit;
    std::unique_ptr<LitUniforms> _u;
    gl::Program _billboard;
    std::unique_ptr<Texture> _white;
    std::unique_ptr<Texture> _particle;
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> _meshes;
    int64_t _sweepFrame = 0;
    std::vector<Item> _items;
    std::vector<BillboardVertex> _billboards;
    unsigned _billboardArray = 0;
    unsigned _billboardBuffer = 0;
};

}  // namespace engine
