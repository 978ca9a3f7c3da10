#pragma once
// ClickReceivers: which receiver answers taps on a node, one per engine:
// engine.Extension<Core::Camera::ClickReceivers>(). A receiver registers
// for a node and keeps the returned connection; when the receiver goes, the
// connection goes and so does the registration:
//
//     void UpgradableMediator::OnRegister() {
//         _clickLink = engine.Extension<ClickReceivers>().Register(View->GetNode(), *this);
//     }

#include "camera/IClickReceiver.h"
#include "core/Engine.h"
#include "core/Event.h"
#include "core/Node.h"

namespace Core::Camera {

class ClickReceivers final : public engine::EngineExtension {
  public:
    explicit ClickReceivers(engine::Engine& /*engine*/) {}

    [[nodiscard]] engine::Connection Register(engine::Node& node, IClickReceiver& receiver);
    // The node's receiver: its first component that is one, else the first
    // registered for it that is still connected; null when it has none.
    IClickReceiver* Find(const engine::Node& node);

  private:
    engine::Event<const engine::Node&, IClickReceiver*&> _registered;
};

}  // namespace Core::Camera
