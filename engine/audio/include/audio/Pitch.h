#pragma once
// Pitch changes by resampling: a sound played a semitone higher is the same
// samples read 2^(1/12) times faster, so it is also that much shorter.

#include <cstdint>
#include <span>
#include <vector>

namespace engine::audio {

// The speed ratio of a change in semitones (12: an octave up, 2.0).
float PitchRatio(float semitones);

// Interleaved frames of the given channel count, read ratio times faster
// with linear interpolation; ratio must be positive.
std::vector<int16_t> Repitch(std::span<const int16_t> samples, int channels, float ratio);

}  // namespace engine::audio
