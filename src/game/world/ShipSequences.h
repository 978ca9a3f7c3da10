#pragma once
// ShipSequences: whether the ship's morph or a camera switch is running, one
// shared instance in the game context. Both fade the same covers through the
// same material, so they must not overlap: a switch is refused while a morph
// runs (CameraSwitchManager), and a morph that starts during a switch waits
// for the switch to end (ShipMorphMediator).

#include <functional>
#include <utility>
#include <vector>

namespace Game {

class ShipSequences {
  public:
    bool Morphing() const { return _morphing; }
    bool Switching() const { return _switching; }
    void SetMorphing(bool morphing) { _morphing = morphing; }
    // The end of a switch runs what waited for it, in the order it came.
    void SetSwitching(bool switching);
    // Runs next now, or when the running switch ends.
    void AfterSwitch(std::function<void()> next);

  private:
    bool _morphing = false;
    bool _switching = false;
    std::vector<std::function<void()>> _waiting;
};

}  // namespace Game
