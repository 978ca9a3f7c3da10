#pragma once
// CheatsRoot: marks the container the cheat screen is built in. Where the
// program has no cheat menu it destroys its own object as soon as it is made.

#include "core/Component.h"

namespace cheats {

class CheatsRoot : public engine::Component {
  protected:
    void Awake() override;
};

}  // namespace cheats
