#pragma once
// ShipSwaysView: a ship rocking on the waves. Every time × 0.7 seconds (so
// the next swing starts before the last ends) the node swings the other way:
// it rolls to ±swayPower degrees about its forward axis and rises or sinks
// to ±swayYPower, each over time seconds along animType. The first swing
// goes back; the splash particles, stopped on the first frame, play at each
// change from back to forward.
//
// The two motions are stepped here rather than by the tween manager: a swing
// is made several times a minute on every rocking ship, and stepping it
// in place costs no allocation. Sways the node's local rotation and height,
// so it sits on a node of its own under the ship's heading.

#include <vector>

#include "core/Handle.h"
#include "inject/View.h"
#include "math/Types.h"
#include "scene3d/ParticleSystem.h"
#include "tween/Ease.h"

namespace Game {

class ShipSwaysView : public engine::inject::View {
  public:
    // --- Authored ---
    engine::tween::Ease animType = engine::tween::Ease::InOutCubic;
    float swayPower = 2;  // degrees
    float time = 1;       // seconds of one swing
    std::vector<engine::Handle<engine::ParticleSystem>> particles;
    float swayYPower = 0.4f;

    // --- Run time ---
    double _timer = 0;  // game time of the next swing
    bool _backDirection = false;

  protected:
    void Start() override;
    void Update() override;

  private:
    void Sway();

    // The running swing: from where the node was to where it goes.
    double _swingStart = 0;
    engine::Quat _fromRotation{1, 0, 0, 0};
    engine::Quat _toRotation{1, 0, 0, 0};
    float _fromHeight = 0;
    float _toHeight = 0;
    bool _swinging = false;
};

}  // namespace Game
