#pragma once
// Mixer: the engine's sound. engine.Extension<engine::audio::Mixer>().
//
// Three kinds of playing:
//   effects  played once, several at a time (Voices), each with its own
//            volume and a random pitch within a range
//   loop     one looping bed of effects (sea, wind), faded in and out
//   music    one looping track, faded in and out
// Sounds are named by resource path without extension ("Sounds/Coin" is
// <resource root>/Sounds/Coin.wav) and loaded once, on first use or Preload.
// Effects and the loop follow the effects volume, the music the music
// volume, both the master volume; while muted nothing new is played and what
// plays is silent.
//
// Until Open succeeds the mixer is closed: it keeps its volumes and plays
// nothing. The mixing runs on SDL's audio thread; every call here belongs to
// the main thread. One mixer may be open in a process at a time (SDL_mixer
// has one device).
//
// Played() records every sound that started, when (game time) and at which
// volume it is heard, so tests and the driver can tell what a player heard.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "audio/Volumes.h"
#include "core/Engine.h"

namespace engine::audio {

struct MixerOptions {
    // SDL's audio driver: empty for the platform's choice; "dummy" mixes in
    // time but is heard nowhere (tests, headless runs).
    std::string driver;
    int frequency = 44100;
    int voices = 16;  // effects at the same time, besides the loop
};

struct EffectOptions {
    float volume = 1;          // the sound's own volume, 0 to 1
    float pitchSemitones = 0;  // the pitch is picked from -this to +this
};

enum class PlayKind { Effect, Loop, Music };

struct PlayRecord {
    std::string sound;
    PlayKind kind = PlayKind::Effect;
    double time = 0;   // game time when it started
    float volume = 0;  // as heard then, 0 to 1 (master, kind's volume and own volume)
    float pitch = 1;   // speed ratio
    int voice = -1;    // the mixer's channel (effects and loop)
};

class Mixer final : public EngineExtension {
  public:
    static constexpr size_t RecordLimit = 256;
    static constexpr int PitchStepsPerSemitone = 4;  // pitches are picked in quarter tones

    explicit Mixer(Engine& engine);
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Opens the audio device. When the asked driver has none, that is
    // logged, and the dummy driver is opened so the game runs silent with
    // its sound logic intact; false only when not even that opens.
    bool Open(const MixerOptions& options = {});
    void Close();
    bool IsOpen() const { return _open; }
    // The SDL driver in use ("pulseaudio", "alsa", "dummy"), empty while closed.
    const std::string& DriverName() const { return _driverName; }

    // Loads the sound now; false (logged once) when it cannot be loaded.
    bool Preload(std::string_view sound);

    // False when nothing started: closed, muted, silent, unknown sound or
    // every voice busy.
    bool PlayEffect(std::string_view sound, const EffectOptions& options = {});
    // Replaces the loop; its own volume scales the effects volume.
    bool PlayLoop(std::string_view sound, float volume, double fadeSeconds);
    void StopLoop(double fadeSeconds);
    // Replaces the music; the same track already playing carries on.
    bool PlayMusic(std::string_view sound, double fadeSeconds);
    void StopMusic(double fadeSeconds);
    // The music that plays or fades in, else nothing.
    std::optional<std::string> Music() const;

    const Volumes& GetVolumes() const { return _volumes; }
    // Levels are clamped to 0..1; what plays follows at once.
    void SetVolumes(const Volumes& volumes);

    const std::deque<PlayRecord>& Played() const { return _played; }
    // Whether SDL still plays the voice, and the volume it plays it at (0 to 1).
    bool VoicePlaying(int voice) const;
    float VoiceVolume(int voice) const;
    // The music's volume as SDL plays it (0 to 1), fades aside.
    float MusicVolume() const;

  private:
    struct Bank;
    void Record(std::string_view sound, PlayKind kind, float volume, float pitch, int voice);
    void ApplyVolumes();
    void FadeLoop(float from, float to, double seconds);
    void StepLoopFade();

    Engine& _engine;
    Volumes _volumes;
    bool _open = false;
    bool _subsystemStarted = false;
    std::string _driverName;
    std::unique_ptr<Bank> _bank;
    std::deque<PlayRecord> _played;
    Connection _loopFade;
};

}  // namespace engine::audio
