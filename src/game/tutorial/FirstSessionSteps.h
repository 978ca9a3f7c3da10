#pragma once
// FirstSessionSteps: the order of the first-session tutorial, apart from
// what it shows.
//   PointAtCabin    until the upgrade panel is shown (the player tapped a room)
//   ExplainUpgrade  until a tap, or the panel closes
//   PointAtVoyage   until a tap
//   Done            finished or skipped; nothing leaves it
// Skip goes to Done from any step. Each event returns whether the step changed.

#include <cstdint>

namespace Game::Tutorial {

enum class TutorialStep : int32_t { PointAtCabin, ExplainUpgrade, PointAtVoyage, Done };

class FirstSessionSteps {
  public:
    TutorialStep Step() const { return _step; }

    bool PanelShown() { return Move(TutorialStep::PointAtCabin, TutorialStep::ExplainUpgrade); }
    bool PanelClosed() { return Move(TutorialStep::ExplainUpgrade, TutorialStep::PointAtVoyage); }
    bool Tapped() {
        return Move(TutorialStep::ExplainUpgrade, TutorialStep::PointAtVoyage) ||
               Move(TutorialStep::PointAtVoyage, TutorialStep::Done);
    }
    bool Skip() {
        const bool changed = _step != TutorialStep::Done;
        _step = TutorialStep::Done;
        return changed;
    }

  private:
    bool Move(TutorialStep from, TutorialStep to) {
        if (_step != from) {
            return false;
        }
        _step = to;
        return true;
    }

    TutorialStep _step = TutorialStep::PointAtCabin;
};

}  // namespace Game::Tutorial
