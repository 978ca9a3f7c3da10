/*
 * Picks a marker's picture by its face: the list is searched in order and the first match ends the
 * search, even when the marker has no image to show it on.
 */
#include "game/hud/EmojiHUDObject.h"

#include "core/Node.h"

namespace Game {

void EmojiHUDObject::Init(const HUDObjectParams& parameters) {
    HUDObject::Init(parameters);
    _spriteRenderer = GetNode().GetComponentInChildren<engine::Image>(true);
    emojiEnum = emojiParams.emojiEnum;
    engine::Image* picture = _spriteRenderer.Get();
    for (const EmojiClass& emoji : emojis) {
        if (emoji.emojiEnum == emojiEnum) {
            if (picture != nullptr) {
                picture->SetPicture(emoji.emojiSprite);
            }
            return;
        }
    }
}

}  // namespace Game
