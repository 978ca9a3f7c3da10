/*
 * Converts between WaveSamples and the bytes of a 16-bit PCM wave file. Encoding writes a fixed
 * 44-byte header and then the samples; decoding walks the chunks until it has a format and then
 * the data. The byte helpers assemble little-endian values by shifting, so the result does not
 * depend on the machine's byte order.
 */
#include "audio/WaveFile.h"

#include <cstdint>

#include "core/AtomicFile.h"
#include "core/Log.h"

namespace engine::audio {

namespace {

// 256 MiB, the most ReadWave will load.
constexpr std::uintmax_t MaxWaveBytes = std::uintmax_t{256} << 20;

void PutU32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}
void PutU16(std::string& out, uint16_t value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>(value >> 8));
}
// Starts from the highest byte: 44 AC 00 00 in hex reads as 44100. The caller must make sure four
// bytes are there.
uint32_t U32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    }
    return value;
}
uint16_t U16(std::string_view bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                 (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

std::optional<WaveSamples> Fail(std::string* error, std::string reason) {
    if (error != nullptr) {
        *error = std::move(reason);
    }
    return std::nullopt;
}

}  // namespace

std::string EncodeWave(const WaveSamples& wave) {
    const auto dataBytes = static_cast<uint32_t>(wave.samples.size() * 2);
    const auto channels = static_cast<uint16_t>(wave.channels);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own 8 leading bytes: 100 mono samples make 200 data bytes, 236
    // here and a file of 244.
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, channels);
    PutU32(out, static_cast<uint32_t>(wave.rate));
    PutU32(out, static_cast<uint32_t>(wave.rate) * channels * 2);
    PutU16(out, static_cast<uint16_t>(channels * 2));
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    for (int16_t sample : wave.samples) {
        PutU16(out, static_cast<uint16_t>(sample));
    }
    return out;
}

bool WriteWave(const std::filesystem::path& path, const WaveSamples& wave) {
    return WriteFileAtomically(path, EncodeWave(wave));  // which makes the folder
}

std::optional<WaveSamples> DecodeWave(std::string_view bytes, std::string* error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return Fail(error, "not a RIFF WAVE file");
    }
    WaveSamples wave;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const uint32_t size = U32(bytes, at + 4);
        const size_t body = at + 8;
        // The loop condition keeps body within the bytes, so this subtraction cannot wrap, whereas
        // adding size to body could overflow a 32-bit size_t.
        if (size > bytes.size() - body) {
            return Fail(error, "chunk \"" + Printable(id) + "\" runs past the end of the file");
        }
        if (id == "fmt ") {
            // A longer format chunk is accepted as long as it says format 1 with 16 bits; its
            // extra bytes are ignored.
            if (size < 16 || U16(bytes, body) != 1 || U16(bytes, body + 14) != 16) {
                return Fail(error, "not 16-bit PCM");
            }
            wave.channels = U16(bytes, body + 2);
            wave.rate = static_cast<int>(U32(bytes, body + 4));
            if (wave.channels < 1 || wave.channels > 8 || wave.rate < 1000 || wave.rate > 384000) {
                return Fail(error, "unusable channel count or rate");
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                return Fail(error, "data before its format");
            }
            // An odd last byte is dropped. The first data chunk ends the reading, whatever follows
            // it.
            wave.samples.resize(size / 2);
            for (size_t i = 0; i < wave.samples.size(); ++i) {
                wave.samples[i] = static_cast<int16_t>(U16(bytes, body + 2 * i));
            }
            return wave;
        }
        // A chunk of 5 bytes takes up 6, so the next header starts on an even offset.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return Fail(error, haveFormat ? "no data chunk" : "no format chunk");
}

std::optional<WaveSamples> ReadWave(const std::filesystem::path& path, std::string* error) {
    BoundedRead read = ReadFileUpTo(path, MaxWaveBytes);
    if (!read.content) {
        return Fail(error, read.error);
    }
    return DecodeWave(*read.content, error);
}

}  // namespace engine::audio
