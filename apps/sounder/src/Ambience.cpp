// The sea and the wind under the game: a loop of filtered noise whose swells
// repeat a whole number of times in it, so it joins without a seam.

#include <cmath>
#include <numbers>

#include "sounder/Sounds.h"

namespace sounder {

namespace {

constexpr double LoopSeconds = 16;
constexpr double TwoPi = 2 * std::numbers::pi;

// White noise through a one-pole low-pass run round the loop twice, so the
// filter's state at the start is the one it has at the end.
std::vector<double> CircularLowPass(size_t size, double hz, uint32_t seed) {
    Dice dice(seed);
    std::vector<double> white(size);
    for (double& sample : white) {
        sample = dice.Range(-1, 1);
    }
    const double pole = 1.0 - std::exp(-TwoPi * hz / Rate);
    std::vector<double> out(size);
    double state = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < size; ++i) {
            state += pole * (white[i] - state);
            out[i] = state;
        }
    }
    return out;
}

// A slow swell from 0 to 1 that repeats `times` times in the loop.
double Swell(double t, double times, double phase) {
    const double s = std::sin(std::numbers::pi * (t * times / LoopSeconds + phase));
    return s * s;
}

Buffer SeaAndWind() {
    Buffer buffer = Buffer::Seconds(LoopSeconds, true);
    const size_t size = buffer.samples.size();
    // Surf: low rumble and the brighter wash of breaking water.
    const std::vector<double> rumble = CircularLowPass(size, 220, 61);
    const std::vector<double> wash = CircularLowPass(size, 1500, 62);
    const std::vector<double> washLow =
        CircularLowPass(size, 400, 62);  // the same noise: taken away, a band remains
    // Wind: a narrow breath that rises and falls.
    const std::vector<double> wind = CircularLowPass(size, 700, 63);
    const std::vector<double> windLow = CircularLowPass(size, 250, 63);
    for (size_t i = 0; i < size; ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double waves = 0.6 * Swell(t, 3, 0.0) + 0.4 * Swell(t, 2, 0.3);
        const double breaking = std::pow(Swell(t, 3, 0.1), 3);
        const double gust = 0.5 + 0.5 * Swell(t, 1, 0.6) * Swell(t, 4, 0.2);
        const double value = 1.4 * rumble[i] * (0.5 + 0.5 * waves) + 0.6 * (wash[i] - washLow[i]) * breaking +
                             0.5 * (wind[i] - windLow[i]) * gust;
        buffer.samples[i] = static_cast<float>(value);
    }
    Normalise(buffer, 0.5f);
    return buffer;
}

}  // namespace

std::vector<Sound> AmbienceSounds() {
    return {{"Sounds/SeaAmbience", SeaAndWind}};
}

}  // namespace sounder
