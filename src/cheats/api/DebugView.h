#pragma once
// DebugView: marks a scene object that exists only for debugging; the object
// removes itself as soon as it is created.

#include "core/Component.h"

namespace cheats {

class DebugView : public engine::Component {
  protected:
    void Awake() override;
};

}  // namespace cheats
