/*
 * Steps through the list of simulated devices on a key release and stores the choice in the state
 * shared by the engine's safe areas.
 */
#include "tools/screen/SafeAreaSimulator.h"

#include "core/BuildKind.h"
#include "core/EnumName.h"
#include "core/Log.h"
#include "rawinput/Input.h"
#include "tools/screen/SafeAreaShared.h"

namespace Core::Tools {

void SafeAreaSimulator::Awake() {
    if constexpr (!engine::DevelopmentBuild) {
        Destroy();
    }
}

void SafeAreaSimulator::Update() {
    if (GetEngine().Extension<engine::Input>().KeyWentUp(KeySafeArea)) {
        ToggleSafeArea();
    }
}

void SafeAreaSimulator::ToggleSafeArea() {
    if (Sims.empty()) {
        return;
    }
    // The empty check above prevents a remainder by zero. With four devices, index 3 wraps to 0;
    // starting from 0, the first switch selects index 1.
    SimIdx = (SimIdx + 1) % static_cast<int>(Sims.size());
    const SimDevice device = Sims[static_cast<size_t>(SimIdx)];
    GetEngine().Extension<SafeAreaShared>().Sim = device;
    engine::Log::Info("Switched to sim device " + engine::EnumName(device) + " with debug key '" +
                      engine::KeyName(KeySafeArea) + "'");
}

}  // namespace Core::Tools
