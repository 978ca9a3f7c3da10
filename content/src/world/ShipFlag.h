#pragma once
// The ship's ensign: a flagstaff at each form's stern flying a banner drawn
// with one flag material, shared by every form and by the flag popup, whose
// choice puts another picture on it. The material lives with the engine;
// each build of the game scene starts it on the first flag.

#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "math/Types.h"
#include "scene3d/Material.h"
#include "world/Place.h"

namespace content::world {

class ShipFlagMaterial : public engine::EngineExtension {
  public:
    explicit ShipFlagMaterial(engine::Engine&);
    // The flags the ship may fly, the first flown at the start of a scene.
    static const std::vector<std::string>& Flags();
    const std::shared_ptr<engine::Material>& Material() const { return _material; }

  private:
    std::shared_ptr<engine::Material> _material;
};

// A flagstaff rising from the deck point `stern` of a hull, its banner
// streaming aft (aft: +1 towards +x, -1 towards -x) from its top.
void AddEnsign(const Place& hull, const engine::Vec3& stern, float aft,
               const std::shared_ptr<engine::Material>& wood);

}  // namespace content::world
