#pragma once
// The wave material's floats, as its shader reads them.

namespace Game {

inline constexpr const char* WaveSpeed = "_Speed";
inline constexpr const char* WaveFrequency = "_Frequency";
inline constexpr const char* WaveAmplitude = "_Amplitude";

}  // namespace Game
