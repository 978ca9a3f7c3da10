#pragma once
// EmojiEnum: the faces an emoji marker can show.

namespace Game {

enum class EmojiEnum : int { Angry = 0, Sad = 1, Poker = 2, Happy = 3, Mad = 4, Smile = 5, Heat = 6 };

}  // namespace Game
