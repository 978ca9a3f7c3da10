#pragma once
// The game's sounds by what they mean, with how loud each is played, how far
// its pitch may wander, and how soon it may sound again (a burst of coins
// thins out to a patter instead of a roar).

#include <string_view>

namespace Game::Audio {

struct SoundCue {
    std::string_view sound;  // resource path
    float volume;            // its own volume, 0 to 1
    float pitchSemitones;    // picked from -this to +this on every play
    double minimumGap;       // seconds of game time before it sounds again
};

namespace Cues {
inline constexpr SoundCue Coin{"Sounds/Coin", 0.5f, 1.0f, 0.12};
inline constexpr SoundCue CoinShower{"Sounds/CoinShower", 0.6f, 0.5f, 0.6};
inline constexpr SoundCue Purchase{"Sounds/Purchase", 0.7f, 0.25f, 0.15};
inline constexpr SoundCue Upgrade{"Sounds/Upgrade", 0.6f, 0.25f, 0.1};
inline constexpr SoundCue MorphSwell{"Sounds/MorphSwell", 0.8f, 0.0f, 1.0};
inline constexpr SoundCue MorphDone{"Sounds/MorphDone", 0.7f, 0.0f, 1.0};
inline constexpr SoundCue ChestOpen{"Sounds/ChestOpen", 0.7f, 0.5f, 0.2};
inline constexpr SoundCue WindowOpen{"Sounds/WindowOpen", 0.35f, 0.5f, 0.08};
inline constexpr SoundCue WindowClose{"Sounds/WindowClose", 0.3f, 0.5f, 0.08};
inline constexpr SoundCue VoyageHorn{"Sounds/VoyageHorn", 0.8f, 0.0f, 2.0};
inline constexpr SoundCue All[] = {Coin,      CoinShower, Purchase,   Upgrade,     MorphSwell,
                                   MorphDone, ChestOpen,  WindowOpen, WindowClose, VoyageHorn};
}  // namespace Cues

// A gain of at least this much rings as a shower of coins, a smaller one as one coin.
inline constexpr float CoinShowerAmount = 1000;

inline constexpr std::string_view Music = "Sounds/SeaSong";
inline constexpr double MusicFadeSeconds = 3;
inline constexpr std::string_view Ambience = "Sounds/SeaAmbience";
inline constexpr float AmbienceVolume = 0.45f;
inline constexpr double AmbienceFadeSeconds = 4;

}  // namespace Game::Audio
