#pragma once
// Wave files of 16-bit PCM: what the sound program writes and the tests read
// back. Only the plain form ("RIFF", "fmt " with format 1, "data") is
// written; reading skips chunks it does not know.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::audio {

struct WaveSamples {
    int rate = 22050;              // frames a second
    int channels = 1;              // samples of one frame are interleaved
    std::vector<int16_t> samples;  // channels * frames values
    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// The file's bytes (written atomically); false, logged, when it cannot be written.
bool WriteWave(const std::filesystem::path& path, const WaveSamples& wave);
std::string EncodeWave(const WaveSamples& wave);

// Nothing, with the reason in error, for a file that is not 16-bit PCM wave.
std::optional<WaveSamples> DecodeWave(std::string_view bytes, std::string* error = nullptr);
std::optional<WaveSamples> ReadWave(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine::audio
