#pragma once
// The main scene's materials and the meshes made for it: the sea, rolling
// with the wave material, and the sky, a dome of colour around everything.
// The models themselves come from assets/ (Models).

#include <memory>

#include "math/Types.h"
#include "scene3d/Material.h"
#include "scene3d/Mesh.h"

namespace content::world {

struct Looks {
    // The models' colours are their vertices': drawn in white.
    std::shared_ptr<engine::Material> model;
    std::shared_ptr<engine::Material> sea;
    std::shared_ptr<engine::Material> sky;
    // The planks that mark where a room will stand.
    std::shared_ptr<engine::Material> plot;
    // The ship's covers: the tarps of the overview and the morph's clouds,
    // each faded through its "_MainColor".
    std::shared_ptr<engine::Material> cover;
    std::shared_ptr<engine::Material> cloud;
    // The money raft's planks.
    std::shared_ptr<engine::Material> raft;

    static Looks Make();
};

// A disc of water radius metres wide, its cells fine near the middle (where
// the waves show) and wide towards the horizon.
std::shared_ptr<const engine::Mesh> SeaMesh(float radius);
// A dome of radius metres, the horizon's haze below and the zenith's blue
// above, lit full by the renderer's sun wherever it faces.
std::shared_ptr<const engine::Mesh> SkyDome(float radius);

}  // namespace content::world
