#pragma once
// IslandMovingManager: islands drifting past. On its first frame and then
// every intervalMin..intervalMax seconds (both included, at random) it puts
// one of its templates (each equally likely) at fromPos, as its child, and
// moves it at speed units a second in a straight line to toPos's position,
// where it goes.
//
// An island that arrives is not destroyed but hidden and kept for the next
// island of its template, so that a long session builds each island once
// and allocates nothing after; Built() counts the islands ever built.

#include <cstddef>
#include <vector>

#include "core/Handle.h"
#include "core/Node.h"
#include "core/Template.h"
#include "inject/View.h"

namespace Game {

class IslandMovingManager : public engine::inject::View {
  public:
    // --- Authored ---
    engine::Handle<engine::Node> fromPos;
    engine::Handle<engine::Node> toPos;
    float speed = 1;
    float intervalMin = 5;
    float intervalMax = 10;
    std::vector<engine::Template> islandTemplates;

    // --- Run time ---
    double _timer = 0;  // game time of the next island

    // Islands on their way.
    size_t Moving() const { return _moving.size(); }
    size_t Built() const { return _built; }

  protected:
    void Update() override;

  private:
    struct Island {
        engine::Handle<engine::Node> node;
        size_t kind = 0;
    };
    void Spawn();
    void Arrive(const Island& island);

    std::vector<Island> _moving;
    std::vector<Island> _resting;  // arrived, hidden, ready again
    size_t _built = 0;
};

}  // namespace Game
