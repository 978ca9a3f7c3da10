#pragma once
// Every sound of the game as a recipe. Its path is the resource name the game
// plays it by ("Sounds/Coin" is Sounds/Coin.wav under the resource root).

#include <functional>
#include <string>
#include <vector>

#include "sounder/Synth.h"

namespace sounder {

struct Sound {
    std::string path;
    std::function<Buffer()> make;
};

std::vector<Sound> EffectSounds();
std::vector<Sound> AmbienceSounds();
std::vector<Sound> TuneSounds();
std::vector<Sound> AllSounds();

}  // namespace sounder
