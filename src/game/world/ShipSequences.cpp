/*
 * Holds calls back while a switch runs and releases them when it ends.
 */
#include "game/world/ShipSequences.h"

namespace Game {

void ShipSequences::SetSwitching(bool switching) {
    _switching = switching;
    if (switching) {
        return;
    }
    // Moved out first, as a call that starts a switch and queues another would otherwise grow the
    // list being walked.
    std::vector<std::function<void()>> waiting = std::move(_waiting);
    _waiting.clear();
    for (auto& next : waiting) {
        next();
    }
}

void ShipSequences::AfterSwitch(std::function<void()> next) {
    if (_switching) {
        _waiting.push_back(std::move(next));
    } else {
        next();
    }
}

}  // namespace Game
