#pragma once
// SafeAreaSimulator: a developer's switch through the simulated devices. In
// a development build, each frame in which its key is released it moves to
// the next device (back to the first after the last), records it as the
// shared Sim device and logs the switch. The fitter itself does not read the
// simulated device: to try a device's safe area, start the game with
// --safe-area and --device-model. Outside a development build it removes
// itself when created.

#include <vector>

#include "core/Component.h"
#include "rawinput/Key.h"
#include "tools/screen/SimDevice.h"

namespace Core::Tools {

class SafeAreaSimulator final : public engine::Component {
  public:
    engine::Key KeySafeArea = engine::Key::A;
    std::vector<SimDevice> Sims{std::begin(AllSimDevices), std::end(AllSimDevices)};
    int SimIdx = 0;

    // The next device, as the key's release does.
    void ToggleSafeArea();

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Core::Tools
