#pragma once
// DebugView: a view on a scene object that exists only for debugging. Its
// creation registers it with its context as every view's does (so mediators
// bound to it run), then it destroys its own scene object.

#include "inject/View.h"

namespace cheats {

class DebugView : public engine::inject::View {
  protected:
    void Awake() override;
};

}  // namespace cheats
