/*
 * Turns semitones into a speed ratio and resamples interleaved 16-bit frames at that ratio by
 * blending neighbouring frames.
 */
#include "audio/Pitch.h"

#include <cassert>
#include <cmath>

namespace engine::audio {

float PitchRatio(float semitones) {
    return std::exp2(semitones / 12.0f);
}

std::vector<int16_t> Repitch(std::span<const int16_t> samples, int channels, float ratio) {
    assert(channels > 0 && ratio > 0 && "Repitch needs channels and a positive ratio");
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    // Without this, frames - 1 below would wrap around.
    if (frames == 0) {
        return {};
    }
    // Counts the read positions up to the last frame: 5 frames at ratio 1.5 give floor(4 / 1.5) +
    // 1 = 3, read at 0, 1.5 and 3.
    const auto outFrames = static_cast<size_t>(std::floor(static_cast<double>(frames - 1) / ratio)) + 1;
    std::vector<int16_t> out(outFrames * static_cast<size_t>(channels));
    for (size_t frame = 0; frame < outFrames; ++frame) {
        const double at = static_cast<double>(frame) * ratio;
        const auto before = static_cast<size_t>(at);
        // The last frame has no successor, so it is blended with itself.
        const size_t after = before + 1 < frames ? before + 1 : before;
        const double weight = at - static_cast<double>(before);
        for (int c = 0; c < channels; ++c) {
            const double a = samples[before * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            const double b = samples[after * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            out[frame * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
                static_cast<int16_t>(std::lround(a + (b - a) * weight));
        }
    }
    return out;
}

}  // namespace engine::audio
