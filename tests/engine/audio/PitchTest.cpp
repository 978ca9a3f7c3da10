/*
 * Checks the semitone-to-ratio formula and the resampling of interleaved stereo sound. A sine with
 * its right channel inverted is repitched, and its periods are counted by zero crossings: the
 * count must stay the same while the number of frames changes.
 */
#include "audio/Pitch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A stereo sine of the given period in frames, the right channel inverted.
std::vector<int16_t> StereoSine(size_t frames, double period) {
    std::vector<int16_t> samples;
    for (size_t i = 0; i < frames; ++i) {
        const auto value = static_cast<int16_t>(
            std::lround(10000 * std::sin(2 * std::numbers::pi * static_cast<double>(i) / period)));
        samples.push_back(value);
        samples.push_back(static_cast<int16_t>(-value));
    }
    return samples;
}

int RisingZeroCrossings(const std::vector<int16_t>& stereo, int channel) {
    int count = 0;
    for (size_t i = 2 + channel; i < stereo.size(); i += 2) {
        // A crossing needs a negative sample before it, so a wave that starts at zero does not
        // count its own start.
        count += stereo[i - 2] < 0 && stereo[i] >= 0 ? 1 : 0;
    }
    return count;
}

TEST(Pitch, SemitonesGiveTheEqualTemperedRatio) {
    EXPECT_FLOAT_EQ(engine::audio::PitchRatio(0), 1.0f);
    EXPECT_FLOAT_EQ(engine::audio::PitchRatio(12), 2.0f);
    EXPECT_FLOAT_EQ(engine::audio::PitchRatio(-12), 0.5f);
    EXPECT_NEAR(engine::audio::PitchRatio(7), 1.4983f, 1e-4);
}

TEST(Pitch, RepitchedSoundIsShorterAndHigherInEachChannel) {
    const std::vector<int16_t> sine = StereoSine(4000, 100);  // 40 periods
    // The left channel rises at frames 100 to 3900, which makes 39. The inverted right one rises
    // at 50 to 3950, which makes 40.
    ASSERT_EQ(RisingZeroCrossings(sine, 0), 39);
    ASSERT_EQ(RisingZeroCrossings(sine, 1), 40);
    struct Case {
        float ratio;
        size_t frames;
    };
    // At half the ratio, the 3999 gaps between 4000 frames are each split in two, which gives 7998
    // + 1 frames.
    for (const Case c : {Case{1.0f, 4000}, Case{2.0f, 2000}, Case{0.5f, 7999}}) {
        const std::vector<int16_t> out = engine::audio::Repitch(sine, 2, c.ratio);
        ASSERT_EQ(out.size(), c.frames * 2) << c.ratio;
        // The same periods in fewer (or more) frames: the pitch moved by the ratio.
        EXPECT_EQ(RisingZeroCrossings(out, 0), 39) << c.ratio;
        EXPECT_EQ(RisingZeroCrossings(out, 1), 40) << c.ratio;
        for (size_t i = 0; i < out.size(); i += 2) {
            ASSERT_NEAR(out[i], -out[i + 1], 1) << "channels mixed up at frame " << i / 2;
        }
    }
    EXPECT_EQ(engine::audio::Repitch(sine, 2, 1.0f), sine);
}

}  // namespace
