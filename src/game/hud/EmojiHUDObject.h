#pragma once
// EmojiHUDObject: a face over a character. Init runs the base's, finds the
// marker's picture (the first image on or under its node) and shows the
// picture of the first entry of `emojis` for the face of its own authored
// emojiParams (not of the parameters it is spawned with); without such an
// entry the picture is left as it is. All but the picture are authored.

#include <string>
#include <vector>

#include "core/Handle.h"
#include "game/hud/EmojiEnum.h"
#include "game/hud/HUDObject.h"
#include "ui/Image.h"

namespace Game {

struct EmojiClass {
    EmojiEnum emojiEnum = EmojiEnum::Angry;
    std::string emojiSprite;  // the picture's resource path
};

class EmojiHUDObject : public HUDObject {
  public:
    EmojiHUDParams emojiParams;
    std::vector<EmojiClass> emojis;
    EmojiEnum emojiEnum = EmojiEnum::Angry;

    void Init(const HUDObjectParams& parameters) override;

  private:
    engine::Handle<engine::Image> _spriteRenderer;
};

}  // namespace Game
