#pragma once
// ShipMoverView: moves a node steadily along the world's X axis, s units a
// second (towards a point 10 units to its world right, each frame).

#include "core/Handle.h"
#include "core/Node.h"
#include "inject/View.h"

namespace Game {

class ShipMoverView : public engine::inject::View {
  public:
    engine::Handle<engine::Node> t;
    float s = 1;

  protected:
    void Update() override;
};

}  // namespace Game
