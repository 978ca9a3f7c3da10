// The game's effects: coins, a purchase, an upgrade, the morph's swell and
// its end, a chest opening, a window opening and closing, the voyage's horn.
// All are sine partials under soft envelopes, so a player can hear them a
// thousand times: no square edges, no attack shorter than a few milliseconds.

#include <cmath>

#include "sounder/Sounds.h"

namespace sounder {

namespace {

// A small bell: a bright first partial, the upper ones fading first.
Tone Bell(double note, float gain, double decay) {
    Tone tone;
    tone.frequency = NoteHz(note);
    tone.gain = gain;
    tone.attack = 0.003;
    tone.decay = decay;
    tone.seconds = decay * 4;
    tone.release = decay;
    tone.partials = {{1, 1, 1}, {2, 0.28f, 1.8}, {3, 0.1f, 2.6}, {5.4, 0.04f, 4}};
    return tone;
}

// A wooden mallet: round and short.
Tone Mallet(double note, float gain, double decay) {
    Tone tone = Bell(note, gain, decay);
    tone.attack = 0.004;
    tone.partials = {{1, 1, 1}, {4, 0.12f, 3}, {10, 0.03f, 6}};
    return tone;
}

// A soft knock on wood: a low thump and a little filtered noise.
void Knock(Buffer& buffer, double at, float gain, uint32_t seed) {
    Tone thump;
    thump.frequency = 150;
    thump.glide = 0.7;
    thump.gain = gain;
    thump.attack = 0.006;
    thump.decay = 0.035;
    thump.seconds = 0.16;
    thump.release = 0.08;
    AddTone(buffer, at, thump);
    AddNoise(buffer, at,
             {.seconds = 0.05,
              .gain = gain * 0.9f,
              .attack = 0.006,
              .release = 0.04,
              .lowHz = 1400,
              .highHz = 200,
              .seed = seed});
}

Buffer Coin() {
    Buffer buffer = Buffer::Seconds(0.7);
    AddTone(buffer, 0.0, Bell(88, 0.35f, 0.06));   // E6, short
    AddTone(buffer, 0.065, Bell(95, 0.5f, 0.14));  // B6, ringing
    Normalise(buffer, 0.7f);
    return buffer;
}

Buffer CoinShower() {
    Buffer buffer = Buffer::Seconds(1.4);
    const double notes[] = {88, 91, 93, 95, 98, 100, 95, 103};
    Dice dice(7);
    for (int i = 0; i < 8; ++i) {
        const double at = 0.07 * i + dice.Range(0, 0.03);
        AddTone(buffer, at, Bell(notes[i], static_cast<float>(0.5 - 0.03 * i), 0.12));
    }
    Normalise(buffer, 0.7f);
    return buffer;
}

Buffer Purchase() {
    Buffer buffer = Buffer::Seconds(1.1);
    Knock(buffer, 0.0, 0.6f, 11);
    // A bright major chord, struck a little apart: G5, B5, D6, G6.
    const double chord[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i) {
        AddTone(buffer, 0.06 + 0.025 * i, Bell(chord[i], 0.3f, 0.22));
    }
    Normalise(buffer, 0.7f);
    return buffer;
}

Buffer Upgrade() {
    Buffer buffer = Buffer::Seconds(1.2);
    // C5 E5 G5 C6 on a mallet, then a bell an octave up to crown it.
    const double steps[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        AddTone(buffer, 0.065 * i, Mallet(steps[i], 0.45f, 0.16));
    }
    AddTone(buffer, 0.26, Bell(96, 0.22f, 0.25));
    Normalise(buffer, 0.7f);
    return buffer;
}

// A slow rising chord with a breath of wind under it, timed to the ship's morph.
Buffer MorphSwell() {
    Buffer buffer = Buffer::Seconds(2.8);
    const double chord[] = {48, 55, 60, 64, 67};  // C3 G3 C4 E4 G4
    for (double note : chord) {
        for (double detune : {-0.06, 0.06}) {
            Tone pad;
            pad.frequency = NoteHz(note + detune);
            pad.glide = std::exp2(2.0 / 12);  // rises a whole tone
            pad.gain = 0.09f;
            pad.attack = 2.0;
            pad.decay = 0;
            pad.seconds = 2.8;
            pad.release = 0.7;
            pad.partials = {{1, 1, 1}, {2, 0.2f, 1}, {3, 0.05f, 1}};
            AddTone(buffer, 0, pad);
        }
    }
    AddNoise(buffer, 0,
             {.seconds = 2.6,
              .gain = 0.5f,
              .attack = 1.9,
              .release = 0.6,
              .lowHz = 250,
              .lowHzEnd = 2500,
              .highHz = 120,
              .seed = 21});
    Normalise(buffer, 0.7f);
    return buffer;
}

// The new form in place: a warm chord that blooms and rings out.
Buffer MorphDone() {
    Buffer buffer = Buffer::Seconds(2.0);
    const double chord[] = {72, 76, 79, 84, 88};  // C5 E5 G5 C6 E6
    for (int i = 0; i < 5; ++i) {
        AddTone(buffer, 0.03 * i, Bell(chord[i], 0.25f, 0.4));
    }
    Tone low = Mallet(48, 0.35f, 0.5);
    AddTone(buffer, 0, low);
    Normalise(buffer, 0.7f);
    return buffer;
}

// The lid knocks open, then a sparkle rises out of the chest.
Buffer ChestOpen() {
    Buffer buffer = Buffer::Seconds(1.2);
    Knock(buffer, 0.0, 0.55f, 31);
    Knock(buffer, 0.09, 0.4f, 32);
    const double sparkle[] = {84, 86, 88, 91, 93, 96};  // C6 pentatonic upwards
    for (int i = 0; i < 6; ++i) {
        AddTone(buffer, 0.18 + 0.045 * i, Bell(sparkle[i], 0.22f, 0.12));
    }
    Normalise(buffer, 0.7f);
    return buffer;
}

// A soft rounded blip that rises (open) or falls (close).
Buffer Blip(double fromHz, double toHz, uint32_t seed) {
    Buffer buffer = Buffer::Seconds(0.2);
    Tone blip;
    blip.frequency = fromHz;
    blip.glide = toHz / fromHz;
    blip.gain = 0.6f;
    blip.attack = 0.012;
    blip.decay = 0.06;
    blip.seconds = 0.18;
    blip.release = 0.08;
    blip.partials = {{1, 1, 1}, {2, 0.15f, 1.5}};
    AddTone(buffer, 0, blip);
    AddNoise(buffer, 0,
             {.seconds = 0.12,
              .gain = 0.12f,
              .attack = 0.01,
              .release = 0.08,
              .lowHz = 3000,
              .highHz = 600,
              .seed = seed});
    Normalise(buffer, 0.6f);
    return buffer;
}

// A ship's horn: a low G with its fifth, brassy partials that roll off
// quickly (no square edge), a slow swell and a gentle waver.
Buffer VoyageHorn() {
    Buffer buffer = Buffer::Seconds(3.0);
    for (const auto& [note, gain] : {std::pair{43.0, 0.6f}, std::pair{50.0, 0.3f}}) {
        Tone horn;
        horn.frequency = NoteHz(note);
        horn.gain = gain;
        horn.attack = 0.35;
        horn.decay = 0;
        horn.seconds = 2.8;
        horn.release = 0.8;
        horn.vibratoRate = 4.5;
        horn.vibratoDepth = 0.004;
        horn.partials.clear();
        for (int n = 1; n <= 9; ++n) {
            horn.partials.push_back({static_cast<double>(n), static_cast<float>(1.0 / std::pow(n, 1.4)), 1});
        }
        AddTone(buffer, 0, horn);
    }
    AddNoise(buffer, 0,
             {.seconds = 2.8,
              .gain = 0.05f,
              .attack = 0.3,
              .release = 0.8,
              .lowHz = 600,
              .highHz = 80,
              .seed = 41});
    Normalise(buffer, 0.75f);
    return buffer;
}

}  // namespace

std::vector<Sound> EffectSounds() {
    return {
        {"Sounds/Coin", Coin},
        {"Sounds/CoinShower", CoinShower},
        {"Sounds/Purchase", Purchase},
        {"Sounds/Upgrade", Upgrade},
        {"Sounds/MorphSwell", MorphSwell},
        {"Sounds/MorphDone", MorphDone},
        {"Sounds/ChestOpen", ChestOpen},
        {"Sounds/WindowOpen", [] { return Blip(420, 820, 51); }},
        {"Sounds/WindowClose", [] { return Blip(760, 380, 52); }},
        {"Sounds/VoyageHorn", VoyageHorn},
    };
}

}  // namespace sounder
