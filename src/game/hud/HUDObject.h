#pragma once
// HUDObject: a marker shown over a character for a while. Init copies the
// parameters' lifetime and offset, puts the marker at the offset and
// destroys its object once `time` seconds of game time have passed. The
// kinds (ProgressBarHUDObject, EmojiHUDObject) add their own parts.

#include "core/Component.h"
#include "game/hud/HUDObjectParams.h"
#include "math/Types.h"

namespace Game {

class HUDObject : public engine::Component {
  public:
    float time = 0;
    engine::Vec3 offset{0, 0, 0};

    virtual void Init(const HUDObjectParams& parameters);
};

}  // namespace Game
