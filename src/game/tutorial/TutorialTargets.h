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

namespace Game {
class UpgradableView;
}
namespace Game::UI {
class ProgressBarSync;
class UpgradeUIView;
}  // namespace Game::UI

namespace Game::Tutorial {

struct TutorialTarget {
    engine::Rect focus;
    engine::Rect keepClear;
};

// The shown captain's cabin of the first form and the voyage bar in the
// active scene, or null. A walk of the scene: found once, then kept.
UpgradableView* FindFirstCabin(engine::Engine& engine);
Game::UI::ProgressBarSync* FindVoyageBar(engine::Engine& engine);

// The cabin: the screen box of its collider.
std::optional<TutorialTarget> CabinTarget(const UpgradableView& cabin);
// The panel's upgrade button; the guide keeps clear of the whole panel.
std::optional<TutorialTarget> UpgradeButtonTarget(const Game::UI::UpgradeUIView& panel);
// The voyage bar under the money counter.
std::optional<TutorialTarget> VoyageBarTarget(const Game::UI::ProgressBarSync& bar);

}  // namespace Game::Tutorial
