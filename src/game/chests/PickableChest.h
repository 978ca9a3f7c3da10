#pragma once
// PickableChest: a glowing chest in the world that pays once when tapped
// (PickableChestMediator). Every frame its two meshes' "_MatCapPower" pulses
// between 0 and 0.7 (the ping-pong of 0.55 x game time). Authored:
//   chestMoneyText  the floating amount; the first child of its root carries the text
//   moneyPS         a burst of coins; its particle system plays where the chest stood

#include <memory>

#include "core/Handle.h"
#include "core/Template.h"
#include "inject/View.h"
#include "scene3d/PropertyKey.h"
#include "scene3d/Renderer.h"

namespace Game {

class PickableChest : public engine::inject::View {
  public:
    static constexpr float PulseSpeed = 0.55f;
    static constexpr float PulseHeight = 0.7f;

    std::shared_ptr<const engine::Template> chestMoneyText;
    engine::Handle<engine::MeshRenderer> meshRenderer1;
    engine::Handle<engine::MeshRenderer> meshRenderer2;
    std::shared_ptr<const engine::Template> moneyPS;

  protected:
    void Update() override;
};

}  // namespace Game
