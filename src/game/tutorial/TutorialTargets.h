#pragma once
// Where the first-session tutorial's targets are on the screen, in pixels
// from the lower left: the focus (the hole in the shade and the pointer's
// spot) and what the guide must keep clear of. None while the target is not
// on show.

#include <optional>

#include "math/Types.h"

namespace engine {
class Engine;
}

namespace Game::UI {
class UpgradeUIView;
}

namespace Game::Tutorial {

struct TutorialTarget {
    engine::Rect focus;
    engine::Rect keepClear;
};

// The captain's cabin of the first form: the screen box of its collider.
std::optional<TutorialTarget> CabinTarget(engine::Engine& engine);
// The panel's upgrade button; the guide keeps clear of the whole panel.
std::optional<TutorialTarget> UpgradeButtonTarget(const Game::UI::UpgradeUIView& panel);
// The voyage bar under the money counter.
std::optional<TutorialTarget> VoyageBarTarget(engine::Engine& engine);

}  // namespace Game::Tutorial
