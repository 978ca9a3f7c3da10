#pragma once
// WakeHints: the game times at which something checked every frame is due
// ("the next pile after 12.5 s"), told by whoever sets such a deadline. The
// frame loop does not need them; a clock that moves many frames' worth at
// once (the balance simulator's) stops on the first frame past each, so the
// deadline is met on the frame a 60-steps run meets it.
//
//     engine.Extension<engine::WakeHints>().After(spawnTime);
//
// Only a clock that reads them asks for them to be kept; otherwise telling
// one costs a test, so the game tells them freely.

#include <optional>
#include <vector>

#include "core/Engine.h"

namespace engine {

class WakeHints : public EngineExtension {
  public:
    explicit WakeHints(Engine& engine) : _engine(engine) {}

    // Whether hints are kept (off at first: nothing reads them).
    void SetKept(bool kept);
    bool Kept() const { return _kept; }

    // Something is due on the first frame whose game time is past `time`.
    // Hints already behind are dropped here, so the list stays short.
    void After(double time);
    // Something is due on the first frame whose game time reaches `time`
    // (TimeReached), as a tween's end is.
    void Reaching(double time);
    // The earliest hint not yet behind `now` (a hint at `now` is still due:
    // its frame is the next); hints behind are dropped.
    std::optional<double> Next(double now);

  private:
    Engine& _engine;
    bool _kept = false;
    std::vector<double> _times;
};

}  // namespace engine
