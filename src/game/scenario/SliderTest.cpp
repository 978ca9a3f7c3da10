/*
 * Each handler writes one float straight to the material and keeps no copy, so the last value
 * written is held by the material alone.
 */
#include "game/scenario/SliderTest.h"

#include "game/scenario/WaveProperties.h"

namespace Game {

void SliderTest::onValueChanged(float value) {
    if (mat) {
        mat->SetFloat(WaveAmplitude, value);
    }
}

void SliderTest::ChangeSpeed(float value) {
    if (mat) {
        mat->SetFloat(WaveSpeed, value);
    }
}

void SliderTest::ChangeFrequency(float value) {
    if (mat) {
        mat->SetFloat(WaveFrequency, value);
    }
}

}  // namespace Game
