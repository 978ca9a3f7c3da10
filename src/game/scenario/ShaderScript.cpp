/*
 * Writes all three fields each frame without comparing, so a value set on the material elsewhere
 * lasts only until the next Update.
 */
#include "game/scenario/ShaderScript.h"

#include "game/scenario/WaveProperties.h"

namespace Game {

void ShaderScript::Update() {
    if (mat) {
        mat->SetFloat(WaveSpeed, _Speed);
        mat->SetFloat(WaveFrequency, _Frequency);
        mat->SetFloat(WaveAmplitude, _Amplitude);
    }
}

}  // namespace Game
