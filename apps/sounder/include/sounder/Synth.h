#pragma once
// The sound program's instruments: tones made of sine partials under soft
// envelopes, filtered noise, and the few steps that turn a buffer into a
// wave file. Everything is mono at Rate; a buffer marked as a loop wraps
// what is added past its end round to its start, so it joins without a seam.

#include <cstdint>
#include <vector>

#include "audio/WaveFile.h"

namespace sounder {

constexpr int Rate = 22050;

struct Buffer {
    std::vector<float> samples;
    bool loops = false;

    static Buffer Seconds(double seconds, bool loops = false);
    double Duration() const { return static_cast<double>(samples.size()) / Rate; }
    // Adds at a sample index (wrapped in a loop, dropped past the end otherwise).
    void Add(long index, float value);
};

// One partial of a tone: a multiple of its frequency, its level, and how much
// faster than the fundamental it dies away (bright partials fade first).
struct Partial {
    double ratio = 1;
    float gain = 1;
    double fadeFaster = 1;
};

struct Tone {
    double frequency = 440;
    double seconds = 0.5;  // until the release ends
    float gain = 0.5f;
    double attack = 0.005;    // raised-cosine rise, never a click
    double decay = 0.3;       // time constant of the exponential fall; 0 holds
    double release = 0.05;    // raised-cosine fall at the end
    double glide = 1;         // frequency ratio reached by the end
    double vibratoRate = 0;   // Hz
    double vibratoDepth = 0;  // frequency ratio, 0.005 is a gentle one
    std::vector<Partial> partials = {{1, 1, 1}};
};

void AddTone(Buffer& buffer, double start, const Tone& tone);

// Noise through a low-pass and a high-pass (one pole each), under an attack,
// hold and release; the low-pass corner can move from lowHz to lowHzEnd.
struct Noise {
    double seconds = 0.2;
    float gain = 0.2f;
    double attack = 0.01;
    double release = 0.1;
    double lowHz = 2000;
    double lowHzEnd = 0;  // 0: stays at lowHz
    double highHz = 100;
    uint32_t seed = 1;
};

void AddNoise(Buffer& buffer, double start, const Noise& noise);

// The frequency of a MIDI note number (69 is A4, 440 Hz).
double NoteHz(double note);

// Scales the buffer so its highest peak is peak (0 to 1).
void Normalise(Buffer& buffer, float peak);
engine::audio::WaveSamples ToWave(const Buffer& buffer);

// A small deterministic source for recipes that scatter notes.
class Dice {
  public:
    explicit Dice(uint32_t seed) : _state(seed * 2654435761u + 1) {}
    double Next();  // 0 to 1
    double Range(double low, double high) { return low + (high - low) * Next(); }

  private:
    uint32_t _state;
};

}  // namespace sounder
