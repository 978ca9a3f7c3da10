#pragma once
// ShaderScript: drives the wave material of a scene. Every frame it writes
// its fields to the material's floats "_Speed", "_Frequency" and
// "_Amplitude", so a timeline or a tween that changes the fields changes the
// sea. Without a material it does nothing.

#include <memory>

#include "core/Component.h"
#include "scene3d/Material.h"

namespace Game {

class ShaderScript final : public engine::Component {
  public:
    std::shared_ptr<engine::Material> mat;
    float _Speed = 0;
    float _Frequency = 0.302f;
    float _Amplitude = 0.46f;

  protected:
    void Update() override;
};

}  // namespace Game
