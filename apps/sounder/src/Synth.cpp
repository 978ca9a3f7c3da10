/*
 * Builds sounds by adding tones and filtered noise into a mono float buffer, then scales the
 * result and converts it to 16-bit samples. AddTone and AddNoise turn seconds into sample
 * positions, shape each sample with Envelope and mix it in through Buffer::Add, which wraps or
 * drops positions outside the buffer. Sounds may therefore overlap freely, and Normalise belongs
 * after the last of them.
 */
#include "sounder/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounder {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// 0 to 1 along a raised cosine: a start and an end without corners.
double Smooth(double part) {
    part = std::clamp(part, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * part);
}

// Attack, exponential decay, and the release that brings it to zero at the end.
double Envelope(double t, double seconds, double attack, double decay, double release) {
    // An attack of zero starts at full level and avoids dividing by zero.
    double level = attack > 0 ? Smooth(t / attack) : 1.0;
    // Decay counts from the end of the attack: one decay time later the level is 1/e, about 0.37.
    if (decay > 0 && t > attack) {
        level *= std::exp(-(t - attack) / decay);
    }
    // Multiplies whatever level is left, so the end reaches zero even in mid-decay. With seconds 1
    // and release 0.2, t = 0.9 gives Smooth(0.5) = 0.5.
    if (release > 0 && t > seconds - release) {
        level *= Smooth((seconds - t) / release);
    }
    return level;
}

// One-pole filter coefficient for a corner frequency.
double PoleFor(double hz) {
    return 1.0 - std::exp(-TwoPi * hz / Rate);
}

}  // namespace

Buffer Buffer::Seconds(double seconds, bool loops) {
    Buffer buffer;
    buffer.samples.assign(static_cast<size_t>(std::lround(seconds * Rate)), 0.0f);
    buffer.loops = loops;
    return buffer;
}

void Buffer::Add(long index, float value) {
    const auto size = static_cast<long>(samples.size());
    if (size == 0) {
        return;
    }
    if (loops) {
        // The second modulo brings negative positions into range: with size 100, -3 becomes 97 and
        // 205 becomes 5.
        index = ((index % size) + size) % size;
    } else if (index < 0 || index >= size) {
        return;
    }
    samples[static_cast<size_t>(index)] += value;
}

void AddTone(Buffer& buffer, double start, const Tone& tone) {
    const auto first = static_cast<long>(std::lround(start * Rate));
    const auto count = static_cast<long>(std::lround(tone.seconds * Rate));
    // Each partial keeps a running phase, because computing it from t would make the wave jump as
    // glide and vibrato change the pitch.
    std::vector<double> phases(tone.partials.size(), 0.0);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double along = tone.seconds > 0 ? t / tone.seconds : 0;
        // Glide is the frequency ratio reached at the end: with 2, the halfway pitch is 1.41 times
        // the start.
        double hz = tone.frequency * std::pow(tone.glide, along);
        if (tone.vibratoDepth > 0) {
            hz *= 1 + tone.vibratoDepth * std::sin(TwoPi * tone.vibratoRate * t) * Smooth(t / 0.3);
        }
        double value = 0;
        for (size_t p = 0; p < tone.partials.size(); ++p) {
            const Partial& partial = tone.partials[p];
            const double partialHz = hz * partial.ratio;
            phases[p] += TwoPi * partialHz / Rate;
            // Partials fade out from 6 to 8 kHz: higher ones hiss on small
            // speakers and come near what the rate can carry.
            const double air = Smooth((8000 - partialHz) / 2000);
            // The phase has already advanced, so a partial that glides back below 8 kHz resumes
            // without a break.
            if (air <= 0) {
                continue;
            }
            // A decay of 0.5 s with fadeFaster 2 becomes 0.25 s; zero still means no decay.
            const double decay = tone.decay > 0 ? tone.decay / partial.fadeFaster : 0;
            value += air * partial.gain * std::sin(phases[p]) *
                     Envelope(t, tone.seconds, tone.attack, decay, tone.release);
        }
        buffer.Add(first + i, static_cast<float>(tone.gain * value));
    }
}

void AddNoise(Buffer& buffer, double start, const Noise& noise) {
    const auto first = static_cast<long>(std::lround(start * Rate));
    const auto count = static_cast<long>(std::lround(noise.seconds * Rate));
    Dice dice(noise.seed);
    double low = 0;
    double lowOfHigh = 0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Rate;
        // Slides by equal ratios: from 400 to 1600 Hz, the corner is 800 Hz halfway.
        const double corner = noise.lowHzEnd > 0
                                  ? noise.lowHz * std::pow(noise.lowHzEnd / noise.lowHz, t / noise.seconds)
                                  : noise.lowHz;
        low += PoleFor(corner) * (dice.Range(-1, 1) - low);
        // Follows what lies below highHz; subtracting it from low leaves the band between the two
        // corners.
        lowOfHigh += PoleFor(noise.highHz) * (low - lowOfHigh);
        const double level = Envelope(t, noise.seconds, noise.attack, 0, noise.release);
        buffer.Add(first + i, static_cast<float>(noise.gain * (low - lowOfHigh) * level));
    }
}

double NoteHz(double note) {
    // Note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz.
    return 440.0 * std::exp2((note - 69) / 12);
}

void Normalise(Buffer& buffer, float peak) {
    float highest = 0;
    for (float sample : buffer.samples) {
        highest = std::max(highest, std::abs(sample));
    }
    // A silent or empty buffer has no peak to divide by and stays as it is.
    if (highest > 0) {
        for (float& sample : buffer.samples) {
            sample *= peak / highest;
        }
    }
}

engine::audio::WaveSamples ToWave(const Buffer& buffer) {
    engine::audio::WaveSamples wave;
    wave.rate = Rate;
    wave.channels = 1;
    wave.samples.reserve(buffer.samples.size());
    for (float sample : buffer.samples) {
        // Clamping first makes an overshoot such as 1.5 saturate at 32767 instead of overflowing
        // the 16-bit sample.
        wave.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767)));
    }
    return wave;
}

// The state must start nonzero, since shifts and xors of zero yield zero for ever.
double Dice::Next() {
    // xorshift32: the same numbers on every machine.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<double>(_state) / 4294967295.0;
}

}  // namespace sounder
