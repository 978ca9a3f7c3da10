/*
 * Round-trips 16-bit samples through WAV files and checks how the decoder treats odd ones. Broken
 * inputs are made by cutting or patching a well-formed encoding at known offsets.
 */
#include "audio/WaveFile.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

using engine::audio::DecodeWave;
using engine::audio::EncodeWave;
using engine::audio::WaveSamples;

TEST(WaveFile, WrittenSamplesReadBackWithTheirRateAndChannels) {
    testing_support::TempFolder folder;
    const std::vector<WaveSamples> waves = {
        {22050, 1, {0, 1, -1, 32767, -32768, 1234}},
        {44100, 2, {-5, 5, 300, -300}},
        {8000, 1, {}},
    };
    for (const WaveSamples& wave : waves) {
        // The "deep" folder does not exist at first, so WriteWave has to create it. Later waves
        // overwrite the same file, down to one with no samples.
        const auto path = folder / "deep" / "sound.wav";
        ASSERT_TRUE(engine::audio::WriteWave(path, wave));
        std::string error;
        auto read = engine::audio::ReadWave(path, &error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(read->rate, wave.rate);
        EXPECT_EQ(read->channels, wave.channels);
        EXPECT_EQ(read->samples, wave.samples);
    }
}

TEST(WaveFile, UnknownChunksAreSkippedAndBrokenFilesSaySo) {
    // In the encoded bytes the RIFF header takes 12 and the format chunk 24, so the data chunk
    // starts at byte 36. The format tag is at byte 20, and cutting two bytes off the end leaves
    // the data chunk short of the four it announces.
    const std::string plain = EncodeWave({22050, 1, {7, -7}});
    // A "LIST" chunk of odd size (padded) between the format and the data.
    std::string listed = plain.substr(0, 36) + std::string("LIST\x03\0\0\0abc\0", 12) + plain.substr(36);
    auto read = DecodeWave(listed);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->samples, (std::vector<int16_t>{7, -7}));

    std::string floatFormat = plain;
    floatFormat[20] = 3;  // IEEE float instead of PCM
    std::string dataFirst = plain.substr(0, 12) + plain.substr(36);
    struct Case {
        std::string bytes;
        std::string reason;
    };
    const std::vector<Case> broken = {
        {"RIFX0000WAVE", "not a RIFF WAVE file"},
        {floatFormat, "not 16-bit PCM"},
        {dataFirst, "data before its format"},
        {plain.substr(0, plain.size() - 2), "chunk \"data\" runs past the end of the file"},
        {plain.substr(0, 36), "no data chunk"},
    };
    for (const Case& c : broken) {
        std::string error;
        EXPECT_FALSE(DecodeWave(c.bytes, &error));
        EXPECT_EQ(error, c.reason);
    }
}

}  // namespace
