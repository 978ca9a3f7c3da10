#pragma once
// The parameters a marker is spawned with:
//   HUDObjectParams      its lifetime in seconds and its place relative to what it follows
//   ProgressBarHUDParams the node a bar follows and the seconds already elapsed
//   EmojiHUDParams       the face an emoji marker shows

#include "core/Handle.h"
#include "core/Node.h"
#include "game/hud/EmojiEnum.h"
#include "math/Types.h"

namespace Game {

struct HUDObjectParams {
    virtual ~HUDObjectParams() = default;
    float time = 0;
    engine::Vec3 offset{0, 0, 0};
};

struct ProgressBarHUDParams : HUDObjectParams {
    engine::Handle<engine::Node> target;
    float currentProgressTime = 0;
};

struct EmojiHUDParams : HUDObjectParams {
    EmojiEnum emojiEnum = EmojiEnum::Angry;
};

}  // namespace Game
