/*
 * Plays effects, one loop and one music track through a single SDL_mixer device. A play call
 * resolves the sound's name in the Bank, which loads it on first use and keeps it until Close,
 * then sets the heard level, starts the sound and records it. Channel 0 belongs to the loop and
 * the channels above it to effects, while music has SDL_mixer's separate music channel. The loop's
 * fade is stepped here in the engine's Tweens phase, whereas SDL_mixer fades the music itself. The
 * Bank lives only while the mixer is open, so the public methods test _open before touching it.
 */
#include "audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "audio/Pitch.h"
#include "core/Log.h"
#include "core/Resources.h"

// Sections: the bank of loaded sounds; opening and closing; effects; the
// loop; the music; volumes and the record.

namespace engine::audio {

namespace {

constexpr int LoopVoice = 0;  // reserved: effects never take it
constexpr int DeviceChannels = 2;

// Turns a volume of 0 to 1 into SDL_mixer's 0 to 128, rounded to the nearest step: 0.5 gives 64,
// and anything below about 0.004 gives 0.
int MixLevel(float volume) {
    return std::clamp(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}
// 0.25 seconds gives 250; a negative duration counts as 0.
int Milliseconds(double seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * 1000)));
}

}  // namespace

// What is loaded, by sound name: chunks in the device's format, their
// pitched copies (which own their samples), music tracks, and the names that
// failed, so a missing file is reported once.
struct Mixer::Bank {
    // The chunk points into samples without copying them, so samples must stay unresized and alive
    // for as long as the chunk may play. Mix_FreeChunk leaves such a buffer alone; the vector
    // releases it.
    struct Pitched {
        std::vector<int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        std::map<int, Pitched> pitched;  // by pitch step
    };
    std::filesystem::path root;
    std::map<std::string, Sound, std::less<>> sounds;
    std::map<std::string, Mix_Music*, std::less<>> music;
    std::set<std::string, std::less<>> failed;
    // Emptied as soon as StopLoop is called, even while the fade-out is still heard.
    std::string loop;
    float loopVolume = 0;
    // The loop's fade, in unscaled time: SDL_mixer's own channel fades would
    // undo any volume change made while they run.
    double fadeStart = 0;
    double fadeSeconds = 0;
    float fadeFrom = 0;
    float fadeTo = 0;
    float loopLevel = 0;  // 0 to 1 of the loop's heard volume
    // The music's name, likewise emptied when StopMusic is called rather than when the fade-out
    // ends.
    std::string track;

    ~Bank() {
        // Playback stops first, so the audio thread no longer reads the chunks and tracks freed
        // below.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [name, sound] : sounds) {
            for (auto& [step, copy] : sound.pitched) {
                Mix_FreeChunk(copy.chunk);
            }
            Mix_FreeChunk(sound.chunk);
        }
        for (auto& [name, track] : music) {
            Mix_FreeMusic(track);
        }
    }

    std::string File(std::string_view name) const { return (root / (std::string(name) + ".wav")).string(); }

    // Always returns false. Only the first insertion of a name logs, and sounds and music share
    // the one set.
    bool Failed(std::string_view name, const char* what) {
        if (failed.emplace(name).second) {
            Log::Warning(std::string("The ") + what + " " + std::string(name) +
                         " cannot be loaded: " + Mix_GetError());
        }
        return false;
    }

    // Null for a name that failed before, which is not tried again while this bank lives, and for
    // one that is not a safe relative path. Map nodes do not move, so the pointer stays valid
    // while further sounds are loaded.
    Sound* Find(std::string_view name) {
        if (auto it = sounds.find(name); it != sounds.end()) {
            return &it->second;
        }
        if (failed.contains(name) || !IsSafeRelativePath(name)) {
            Failed(name, "sound");
            return nullptr;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(File(name).c_str());
        if (chunk == nullptr) {
            Failed(name, "sound");
            return nullptr;
        }
        return &sounds.emplace(std::string(name), Sound{chunk, {}}).first->second;
    }

    // The step counts quarter tones, with 0 meaning the sound as loaded. Any other step is
    // resampled on first use and then kept: step 6 is 1.5 semitones, a ratio of about 1.09.
    Mix_Chunk* Chunk(std::string_view name, int step) {
        Sound* sound = Find(name);
        if (sound == nullptr || step == 0) {
            return sound != nullptr ? sound->chunk : nullptr;
        }
        auto [it, made] = sound->pitched.try_emplace(step);
        if (made) {
            // Mix_LoadWAV has already converted the sound to the device's format, which Open fixes
            // at 16-bit stereo, so the buffer can be read as interleaved int16_t frames.
            const std::span<const int16_t> samples(reinterpret_cast<const int16_t*>(sound->chunk->abuf),
                                                   sound->chunk->alen / sizeof(int16_t));
            it->second.samples = Repitch(samples, DeviceChannels,
                                         PitchRatio(static_cast<float>(step) / PitchStepsPerSemitone));
            it->second.chunk =
                Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(it->second.samples.data()),
                                  static_cast<Uint32>(it->second.samples.size() * sizeof(int16_t)));
        }
        return it->second.chunk;
    }

    Mix_Music* Track(std::string_view name) {
        if (auto it = music.find(name); it != music.end()) {
            return it->second;
        }
        if (failed.contains(name) || !IsSafeRelativePath(name)) {
            Failed(name, "music");
            return nullptr;
        }
        Mix_Music* track = Mix_LoadMUS(File(name).c_str());
        if (track == nullptr) {
            Failed(name, "music");
            return nullptr;
        }
        return music.emplace(std::string(name), track).first->second;
    }
};

Mixer::Mixer(Engine& engine) : _engine(engine) {}

Mixer::~Mixer() {
    Close();
}

// --- Opening and closing ---

bool Mixer::Open(const MixerOptions& options) {
    if (_open) {
        return true;
    }
    // A nonzero count of openings means the process's one device is taken.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        Log::Error("The audio device is already open for another engine: this one runs silent");
        return false;
    }
    // A failed attempt must shut the audio subsystem down again: SDL reads the driver hint when
    // audio starts, so a subsystem left running would keep the old driver on the next attempt.
    auto tryDriver = [&](const std::string& driver, std::string& reason) {
        if (driver.empty()) {
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        } else {
            SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            reason = SDL_GetError();
            return false;
        }
        // The final 0 allows no change of format, so SDL converts for the hardware and loaded
        // chunks keep the layout that Bank::Chunk relies on.
        if (Mix_OpenAudioDevice(options.frequency, AUDIO_S16SYS, DeviceChannels, 1024, nullptr, 0) != 0) {
            reason = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        return true;
    };
    std::string reason;
    bool opened = tryDriver(options.driver, reason);
    if (!opened && options.driver != "dummy") {
        Log::Warning("No audio device (" + reason + "): the game runs silent");
        opened = tryDriver("dummy", reason);
    }
    if (!opened) {
        Log::Error("The audio device cannot be opened (" + reason + "): the game runs silent");
        return false;
    }
    _open = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    _driverName = driver != nullptr ? driver : "";
    // One channel more than the effects need, for the loop: 16 voices make 17 channels, with
    // effects on 1 to 16. There is at least one effect voice whatever the options say.
    Mix_AllocateChannels(std::max(1, options.voices) + 1);
    Mix_ReserveChannels(1);
    _bank = std::make_unique<Bank>();
    _bank->root = _engine.GetResources().Root();
    ApplyVolumes();
    Log::Info("Sound through SDL's " + _driverName + " audio driver");
    return true;
}

// The order matters: the fade callback uses the bank, so it is disconnected first, and the bank
// must free its chunks while SDL_mixer is still open. The volumes and the record of played sounds
// outlive closing. Calling it again does nothing, so the destructor can call it regardless.
void Mixer::Close() {
    if (!_open) {
        return;
    }
    _loopFade.Disconnect();
    _bank.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _open = false;
    _driverName.clear();
}

bool Mixer::Preload(std::string_view sound) {
    return _open && _bank->Find(sound) != nullptr;
}

// --- Effects ---

bool Mixer::PlayEffect(std::string_view sound, const EffectOptions& options) {
    const float heard = _volumes.Effect(options.volume);
    if (!_open || heard <= 0) {
        return false;
    }
    // A range of 1.5 semitones gives maxStep 6, so steps run from -6 to 6. With a range of 0 or
    // less no random number is drawn.
    const int maxStep =
        static_cast<int>(std::lround(std::max(0.0f, options.pitchSemitones) * PitchStepsPerSemitone));
    const int step = maxStep > 0 ? _engine.RandomStream("Sound").Range(-maxStep, maxStep + 1) : 0;
    Mix_Chunk* chunk = _bank->Chunk(sound, step);
    if (chunk == nullptr) {
        return false;
    }
    // A free voice is chosen here, so its volume is set before it starts.
    const int voices = Mix_AllocateChannels(-1);
    int voice = LoopVoice + 1;
    while (voice < voices && Mix_Playing(voice) != 0) {
        ++voice;
    }
    // With every voice busy the new effect is dropped; none that is playing gets cut off.
    if (voice == voices) {
        return false;
    }
    Mix_Volume(voice, MixLevel(heard));
    if (Mix_PlayChannel(voice, chunk, 0) < 0) {
        return false;
    }
    Record(sound, PlayKind::Effect, heard, PitchRatio(static_cast<float>(step) / PitchStepsPerSemitone),
           voice);
    return true;
}

// --- The loop ---

bool Mixer::PlayLoop(std::string_view sound, float volume, double fadeSeconds) {
    if (!_open) {
        return false;
    }
    // The loop already sounding only takes the new volume: no restart, no new fade, no record. One
    // that is fading out has lost its name, so asking for it again starts it afresh.
    const bool same = _bank->loop == sound && Mix_Playing(LoopVoice) != 0;
    _bank->loop = std::string(sound);
    _bank->loopVolume = std::clamp(volume, 0.0f, 1.0f);
    if (same) {
        ApplyVolumes();
        return true;
    }
    Mix_Chunk* chunk = _bank->Chunk(sound, 0);
    if (chunk == nullptr) {
        _bank->loop.clear();
        return false;
    }
    Mix_HaltChannel(LoopVoice);
    // The fade comes before the start because its first step sets the channel's volume; otherwise
    // the loop could sound briefly at the channel's previous level.
    FadeLoop(0, 1, fadeSeconds);
    if (Mix_PlayChannel(LoopVoice, chunk, -1) < 0) {
        return false;
    }
    Record(sound, PlayKind::Loop, _volumes.Effect(_bank->loopVolume), 1, LoopVoice);
    return true;
}

// The first step runs at once, so a fade of zero seconds is finished here without subscribing to
// the phase. A fade already under way keeps its connection and carries on with the new values.
void Mixer::FadeLoop(float from, float to, double seconds) {
    _bank->fadeStart = _engine.GetTime().unscaledTime;
    _bank->fadeSeconds = std::max(0.0, seconds);
    _bank->fadeFrom = from;
    _bank->fadeTo = to;
    StepLoopFade();
    if (!_loopFade.Connected() && _bank->fadeSeconds > 0) {
        _loopFade = _engine.OnPhase(FramePhase::Tweens, [this] { StepLoopFade(); });
    }
}

// Moves the level linearly with the time elapsed: from 0.4 to 0 over 2 seconds, it is 0.2 after
// one second. When the fade ends it disconnects itself, and a fade down to 0 also halts the
// channel.
void Mixer::StepLoopFade() {
    Bank& bank = *_bank;
    const double elapsed = _engine.GetTime().unscaledTime - bank.fadeStart;
    const bool done = bank.fadeSeconds <= 0 || elapsed >= bank.fadeSeconds;
    const double part = done ? 1.0 : elapsed / bank.fadeSeconds;
    bank.loopLevel = bank.fadeFrom + static_cast<float>(part) * (bank.fadeTo - bank.fadeFrom);
    Mix_Volume(LoopVoice, MixLevel(_volumes.Effect(bank.loopVolume) * bank.loopLevel));
    if (done) {
        if (bank.fadeTo <= 0) {
            Mix_HaltChannel(LoopVoice);
        }
        _loopFade.Disconnect();
    }
}

void Mixer::StopLoop(double fadeSeconds) {
    if (!_open || _bank->loop.empty()) {
        return;
    }
    _bank->loop.clear();
    // Starting from the current level instead of 1 avoids a jump in loudness when the loop is
    // still fading in.
    FadeLoop(_bank->loopLevel, 0, fadeSeconds);
}

// --- The music ---

bool Mixer::PlayMusic(std::string_view sound, double fadeSeconds) {
    if (!_open) {
        return false;
    }
    // Music() is empty during a fade-out, so asking for the track that is fading out starts it
    // again.
    if (Music() == sound) {
        return true;
    }
    Mix_Music* track = _bank->Track(sound);
    if (track == nullptr) {
        return false;
    }
    // A fade-out in progress would make the next start wait for it.
    Mix_HaltMusic();
    ApplyVolumes();
    if (Mix_FadeInMusic(track, -1, Milliseconds(fadeSeconds)) != 0) {
        Log::Warning("The music " + std::string(sound) + " cannot be played: " + Mix_GetError());
        return false;
    }
    _bank->track = std::string(sound);
    Record(sound, PlayKind::Music, _volumes.Music(), 1, -1);
    return true;
}

void Mixer::StopMusic(double fadeSeconds) {
    if (!_open || !Music()) {
        return;
    }
    _bank->track.clear();
    if (fadeSeconds > 0) {
        Mix_FadeOutMusic(Milliseconds(fadeSeconds));
    } else {
        Mix_HaltMusic();
    }
}

std::optional<std::string> Mixer::Music() const {
    if (!_open || _bank->track.empty() || Mix_PlayingMusic() == 0 || Mix_FadingMusic() == MIX_FADING_OUT) {
        return std::nullopt;
    }
    return _bank->track;
}

// --- Volumes and the record ---

void Mixer::SetVolumes(const Volumes& volumes) {
    _volumes = volumes.Clamped();
    ApplyVolumes();
}

void Mixer::ApplyVolumes() {
    if (!_open) {
        return;
    }
    Mix_VolumeMusic(MixLevel(_volumes.Music()));
    // The fade's level is part of the product, so a volume change in the middle of a fade does not
    // disturb its progress.
    Mix_Volume(LoopVoice, MixLevel(_volumes.Effect(_bank->loopVolume) * _bank->loopLevel));
    if (_volumes.muted) {
        // Effects already sounding fall silent with the rest.
        for (int voice = LoopVoice + 1; voice < Mix_AllocateChannels(-1); ++voice) {
            Mix_Volume(voice, 0);
        }
    }
}

bool Mixer::VoicePlaying(int voice) const {
    return _open && voice >= 0 && voice < Mix_AllocateChannels(-1) && Mix_Playing(voice) != 0;
}

// The range check also keeps out -1, which SDL_mixer would take to mean all channels. Passing -1
// as the volume only reads it.
float Mixer::VoiceVolume(int voice) const {
    if (!_open || voice < 0 || voice >= Mix_AllocateChannels(-1)) {
        return 0;
    }
    return static_cast<float>(Mix_Volume(voice, -1)) / MIX_MAX_VOLUME;
}

// Read back in steps of 1/128, so a level of 0.3 comes back as 38/128, about 0.297.
float Mixer::MusicVolume() const {
    return _open ? static_cast<float>(Mix_VolumeMusic(-1)) / MIX_MAX_VOLUME : 0.0f;
}

// Keeps the latest RecordLimit entries and drops the oldest first. Times are game time, while the
// loop's fade runs on unscaled time.
void Mixer::Record(std::string_view sound, PlayKind kind, float volume, float pitch, int voice) {
    if (_played.size() == RecordLimit) {
        _played.pop_front();
    }
    _played.push_back({std::string(sound), kind, _engine.GetTime().time, volume, pitch, voice});
}

}  // namespace engine::audio
