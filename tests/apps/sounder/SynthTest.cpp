/*
 * Renders single tones into short buffers and measures the loudest sample in chosen stretches of
 * them, so the envelope, the wrapping of loops and the fading of high partials are judged by what
 * would be heard. A last test sets samples by hand to follow them through Normalise and then
 * ToWave. Each test makes its own buffers and shares nothing with the others.
 */
#include "sounder/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using sounder::Buffer;
using sounder::Rate;

// The range includes from but not to, and stops at the buffer's end. An empty range gives 0.
float Peak(const std::vector<float>& samples, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < to && i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    return peak;
}

TEST(Synth, ToneRisesSoftlyAndEndsInSilence) {
    Buffer buffer = Buffer::Seconds(1.0);
    AddTone(buffer, 0.1,
            {.frequency = 440, .seconds = 0.5, .gain = 0.5f, .attack = 0.02, .decay = 0, .release = 0.1});
    const size_t start = Rate / 10;
    EXPECT_EQ(Peak(buffer.samples, 0, start), 0.0f);
    // Half-way up its 20 ms attack it is at about half its level, never a jump.
    EXPECT_NEAR(Peak(buffer.samples, start, start + Rate / 100), 0.25f, 0.03f);
    // From 0.1 to 0.2 seconds into the tone the attack is over and the release has not begun, so
    // the full gain shows.
    EXPECT_NEAR(Peak(buffer.samples, start + Rate / 10, start + Rate / 5), 0.5f, 0.01f);
    EXPECT_LT(Peak(buffer.samples, start + Rate / 2 - 20, start + Rate / 2), 0.001f);
    EXPECT_EQ(Peak(buffer.samples, start + Rate / 2 + 1, buffer.samples.size()), 0.0f);
}

TEST(Synth, ALoopWrapsWhatRingsPastItsEndToItsStart) {
    for (bool loops : {false, true}) {
        Buffer buffer = Buffer::Seconds(1.0, loops);
        // The tone lasts until 1.2 seconds in a buffer of one second. A loop must carry the last
        // 0.2 seconds to its start, while a plain buffer drops them and its head stays quiet.
        AddTone(buffer, 0.8, {.frequency = 300, .seconds = 0.4, .gain = 0.5f, .decay = 0});
        const float head = Peak(buffer.samples, 0, Rate / 10);
        EXPECT_EQ(head > 0.4f, loops) << head;
    }
}

TEST(Synth, PartialsFadeAboveEightKilohertz) {
    struct Case {
        double hz;
        float peak;
    };
    // The same gain of 0.5 each time: whole at 1 kHz, halved at 7 kHz, gone at 9 kHz.
    for (const Case c : {Case{1000, 0.5f}, Case{7000, 0.25f}, Case{9000, 0.0f}}) {
        Buffer buffer = Buffer::Seconds(0.2);
        AddTone(buffer, 0, {.frequency = c.hz, .seconds = 0.2, .gain = 0.5f, .decay = 0});
        EXPECT_NEAR(Peak(buffer.samples, 0, buffer.samples.size()), c.peak, 0.02f) << c.hz;
    }
}

TEST(Synth, NormaliseAndWaveKeepTheShapeWithinFullScale) {
    Buffer buffer = Buffer::Seconds(0.01);
    buffer.samples[3] = 2.0f;
    buffer.samples[5] = -1.0f;
    // The peak of 2 becomes 0.5, a factor of a quarter, so the -1 becomes -0.25. In 16 bits these
    // are 16384 and -8192.
    Normalise(buffer, 0.5f);
    const engine::audio::WaveSamples wave = ToWave(buffer);
    EXPECT_EQ(wave.rate, Rate);
    EXPECT_EQ(wave.samples[3], 16384);
    EXPECT_EQ(wave.samples[5], -8192);
}

}  // namespace
