/*
 * Moves the effect, ambience and tune sounds, in that order, into the one list it returns.
 */
#include "sounder/Sounds.h"

namespace sounder {

std::vector<Sound> AllSounds() {
    std::vector<Sound> all;
    for (auto group : {EffectSounds, AmbienceSounds, TuneSounds}) {
        for (Sound& sound : group()) {
            all.push_back(std::move(sound));
        }
    }
    return all;
}

}  // namespace sounder
