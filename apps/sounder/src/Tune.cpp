// The game's tune: sixteen bars of a lilting sea song in G major, 6/8, a
// plucked melody over a soft bass and a warm chord pad. It is rendered round
// a loop, so the notes ringing at its end sound at its start and the tune
// repeats without a seam.

#include <cmath>

#include "sounder/Sounds.h"

namespace sounder {

namespace {

constexpr double Eighth = 0.2;  // seconds: a bar of six eighths is 1.2 s
constexpr int Bars = 16;

struct Note {
    int at;      // eighth within the bar
    int pitch;   // MIDI note
    int length;  // eighths
};

struct Bar {
    int root;  // MIDI note of the chord's root in the bass octave
    bool minor;
    std::vector<Note> melody;
};

// clang-format off
const std::vector<Bar>& Song() {
    static const std::vector<Bar> song = {
        {43, false, {{0, 74, 2}, {2, 71, 1}, {3, 67, 2}, {5, 71, 1}}},             // G
        {48, false, {{0, 72, 2}, {2, 76, 1}, {3, 79, 2}, {5, 76, 1}}},             // C
        {43, false, {{0, 74, 3}, {3, 71, 1}, {4, 69, 1}, {5, 67, 1}}},             // G
        {50, false, {{0, 69, 2}, {2, 66, 1}, {3, 69, 3}}},                         // D
        {43, false, {{0, 74, 2}, {2, 71, 1}, {3, 74, 2}, {5, 79, 1}}},             // G
        {48, false, {{0, 76, 2}, {2, 72, 1}, {3, 76, 2}, {5, 79, 1}}},             // C
        {50, false, {{0, 78, 1}, {1, 76, 1}, {2, 74, 1}, {3, 72, 1}, {4, 71, 1}, {5, 69, 1}}},  // D
        {43, false, {{0, 67, 6}}},                                                 // G
        {40, true,  {{0, 71, 2}, {2, 76, 1}, {3, 79, 2}, {5, 76, 1}}},             // Em
        {48, false, {{0, 79, 2}, {2, 76, 1}, {3, 72, 2}, {5, 76, 1}}},             // C
        {43, false, {{0, 74, 2}, {2, 71, 1}, {3, 67, 2}, {5, 71, 1}}},             // G
        {50, false, {{0, 69, 2}, {2, 74, 1}, {3, 78, 2}, {5, 74, 1}}},             // D
        {40, true,  {{0, 76, 3}, {3, 79, 1}, {4, 78, 1}, {5, 76, 1}}},             // Em
        {48, false, {{0, 72, 3}, {3, 76, 1}, {4, 74, 1}, {5, 72, 1}}},             // C
        {50, false, {{0, 69, 1}, {1, 71, 1}, {2, 72, 1}, {3, 74, 2}, {5, 78, 1}}}, // D
        {43, false, {{0, 79, 2}, {2, 74, 1}, {3, 67, 3}}},                         // G
    };
    return song;
}
// clang-format on

// A plucked string or a soft marimba: round, a touch of brightness, ringing on.
Tone Pluck(int pitch, double seconds, float gain) {
    Tone tone;
    tone.frequency = NoteHz(pitch);
    tone.gain = gain;
    tone.attack = 0.008;
    tone.decay = 0.5;
    tone.seconds = seconds + 0.45;
    tone.release = 0.35;
    tone.partials = {{1, 1, 1}, {2, 0.3f, 2}, {3, 0.08f, 3}, {4, 0.03f, 4}};
    return tone;
}

Tone Bass(int pitch, double seconds) {
    Tone tone;
    tone.frequency = NoteHz(pitch);
    tone.gain = 0.32f;
    tone.attack = 0.02;
    tone.decay = 0.7;
    tone.seconds = seconds;
    tone.release = 0.2;
    tone.partials = {{1, 1, 1}, {2, 0.25f, 1.5}, {3, 0.06f, 2}};
    return tone;
}

// The chord held under a bar, rising and falling gently.
void Pad(Buffer& buffer, double at, const Bar& bar) {
    const int third = bar.minor ? 3 : 4;
    for (int offset : {12, 12 + third, 19}) {
        Tone pad;
        pad.frequency = NoteHz(bar.root + offset);
        pad.gain = 0.05f;
        pad.attack = 0.35;
        pad.decay = 0;
        pad.seconds = 6 * Eighth + 0.4;
        pad.release = 0.6;
        pad.vibratoRate = 5;
        pad.vibratoDepth = 0.002;
        pad.partials = {{1, 1, 1}, {2, 0.15f, 1}};
        AddTone(buffer, at, pad);
    }
}

Buffer SeaSong() {
    Buffer buffer = Buffer::Seconds(Bars * 6 * Eighth, true);
    const std::vector<Bar>& song = Song();
    for (int b = 0; b < Bars; ++b) {
        const Bar& bar = song[static_cast<size_t>(b)];
        const double start = b * 6 * Eighth;
        for (const Note& note : bar.melody) {
            AddTone(buffer, start + note.at * Eighth, Pluck(note.pitch, note.length * Eighth, 0.42f));
        }
        // The bass on the bar's two beats: root, then the fifth.
        AddTone(buffer, start, Bass(bar.root, 3 * Eighth));
        AddTone(buffer, start + 3 * Eighth, Bass(bar.root + 7, 3 * Eighth));
        // A light off-beat pluck of the chord's third, an octave up.
        for (int eighth : {1, 4}) {
            AddTone(buffer, start + eighth * Eighth,
                    Pluck(bar.root + 24 + (bar.minor ? 3 : 4), Eighth, 0.1f));
        }
        Pad(buffer, start, bar);
    }
    Normalise(buffer, 0.6f);
    return buffer;
}

}  // namespace

std::vector<Sound> TuneSounds() {
    return {{"Sounds/SeaSong", SeaSong}};
}

}  // namespace sounder
