// The mixer on SDL's dummy driver: what was played, when, at which volume,
// as the mixer records it and as SDL's channels hold it.

#include "audio/Mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <set>
#include <thread>

#include "audio/Pitch.h"
#include "audio/WaveFile.h"
#include "core/Log.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace {

using engine::audio::EffectOptions;
using engine::audio::Mixer;
using engine::audio::PlayKind;
using engine::audio::Volumes;

// The test compares SDL's stored volumes within half of this step, since a stored volume is a
// whole number of 128ths. A heard volume of 0.2 is 25.6 steps, so it is held as 26 and reads back
// as about 0.203.
constexpr float OneStep = 1.0f / 128;  // SDL_mixer's volume resolution

// The tone is a 440 Hz sine with a peak of 8000, well inside the 16-bit range. Its length is the
// seconds times the rate a new WaveSamples starts with, cut to whole frames.
void WriteTone(const std::filesystem::path& file, double seconds) {
    engine::audio::WaveSamples wave;
    const auto frames = static_cast<size_t>(seconds * wave.rate);
    for (size_t i = 0; i < frames; ++i) {
        wave.samples.push_back(static_cast<int16_t>(
            std::lround(8000 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / wave.rate))));
    }
    // A failed ASSERT returns from this helper only, so SetUp would still go on to its next line.
    // The macro also needs the function to return void.
    ASSERT_TRUE(engine::audio::WriteWave(file, wave));
}

class MixerTest : public ::testing::Test {
  protected:
    // Short.wav is brief enough for a test to wait until it ends, and Long.wav keeps its voice
    // busy for as long as a test needs. The dummy driver lets the mixer open without sound
    // hardware.
    void SetUp() override {
        WriteTone(resources / "Sounds" / "Short.wav", 0.15);
        WriteTone(resources / "Sounds" / "Long.wav", 3.0);
        ASSERT_TRUE(mixer.Open({.driver = "dummy", .voices = 4}));
    }

    // The order of these members matters: the engine takes the folder's path when it is built, and
    // the mixer reference is taken from the engine. Destruction runs the other way, so the engine
    // goes before its folder.
    testing_support::TempFolder resources;
    testing_support::TestEngine engine{resources.Path()};
    Mixer& mixer = engine->Extension<Mixer>();
};

// The heard volume is the effect's own volume times master times effects, with each level held to
// at most 1: 0.5 x 0.5 x 0.8 gives 0.2, and an effects level of 2 counts as 1. A product of zero,
// or muting, makes PlayEffect return false.
TEST_F(MixerTest, EffectIsRecordedWithItsTimeAndTheVolumeItIsHeardAt) {
    struct Case {
        float own, master, effects;
        bool muted;
        bool plays;
        float heard;
    };
    const std::vector<Case> cases = {
        {1.0f, 1.0f, 1.0f, false, true, 1.0f},  {0.5f, 0.5f, 0.8f, false, true, 0.2f},
        {0.9f, 1.0f, 0.5f, false, true, 0.45f}, {1.0f, 1.0f, 1.0f, true, false, 0},  // muted: nothing starts
        {1.0f, 0.0f, 1.0f, false, false, 0},                                         // silent master
        {1.0f, 1.0f, 2.0f, false, true, 1.0f},                                       // levels are clamped
    };
    // This follows the engine's clock by hand. Silent cases advance it too, so the sixth case is
    // expected at 3.0 seconds.
    double time = 0;
    for (const Case& c : cases) {
        engine->StepSeconds(0.5);
        time += 0.5;
        mixer.SetVolumes({.master = c.master, .music = 1, .effects = c.effects, .muted = c.muted});
        const size_t before = mixer.Played().size();
        ASSERT_EQ(mixer.PlayEffect("Sounds/Short", {.volume = c.own}), c.plays) << c.own << " " << c.master;
        // A refused play must leave no record. The rest of the loop is skipped because back()
        // would still be the record of an earlier case.
        if (!c.plays) {
            EXPECT_EQ(mixer.Played().size(), before);
            continue;
        }
        const engine::audio::PlayRecord& played = mixer.Played().back();
        EXPECT_EQ(played.sound, "Sounds/Short");
        EXPECT_EQ(played.kind, PlayKind::Effect);
        EXPECT_NEAR(played.time, time, 1e-9);
        EXPECT_NEAR(played.volume, c.heard, 1e-6);
        EXPECT_FLOAT_EQ(played.pitch, 1.0f);
        EXPECT_TRUE(mixer.VoicePlaying(played.voice));
        // The record holds the exact product, but the voice holds it rounded to SDL's steps, hence
        // the wider tolerance here.
        EXPECT_NEAR(mixer.VoiceVolume(played.voice), c.heard, OneStep / 2);
        EXPECT_NE(played.voice, 0) << "the loop's voice is never an effect's";
    }
}

TEST_F(MixerTest, EffectEndsOnTheDummyDeviceAfterItsLength) {
    ASSERT_TRUE(mixer.PlayEffect("Sounds/Short"));
    const int voice = mixer.Played().back().voice;
    ASSERT_TRUE(mixer.VoicePlaying(voice));
    // The device consumes samples in real time on its own thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // The loop polls in real time, as stepping the engine would not make the device consume
    // samples. The deadline keeps a device that never finishes from hanging the test, and the
    // check after the loop tells the two ways out apart.
    while (mixer.VoicePlaying(voice) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(mixer.VoicePlaying(voice));
}

TEST_F(MixerTest, PitchIsPickedWithinItsRangeInQuarterTones) {
    std::set<float> pitches;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(mixer.PlayEffect("Sounds/Short", {.volume = 1, .pitchSemitones = 1.0f}));
        const float pitch = mixer.Played().back().pitch;
        // An octave is 12 semitones, so 48 steps an octave makes each step a quarter of a
        // semitone. A range of one semitone therefore allows steps from -4 to 4.
        const float quarterTones = std::log2(pitch) * 48;
        EXPECT_NEAR(quarterTones, std::round(quarterTones), 1e-3);
        EXPECT_LE(std::abs(std::round(quarterTones)), 4);
        pitches.insert(pitch);
        mixer.Close();  // frees the voices for the next play
        ASSERT_TRUE(mixer.Open({.driver = "dummy", .voices = 4}));
    }
    // Only nine pitches are possible, so asking for four different ones in 40 plays proves
    // variation and still leaves room for chance.
    EXPECT_GE(pitches.size(), 4u) << "the pitch should vary";
}

TEST_F(MixerTest, EveryVoiceBusyDropsTheEffectAndAnUnknownSoundIsReportedOnce) {
    // All four plays succeed although voice 0 is kept for the loop, so the voices asked for in
    // Open are counted without it.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(mixer.PlayEffect("Sounds/Long"));
    }
    EXPECT_FALSE(mixer.PlayEffect("Sounds/Long"));
    EXPECT_EQ(mixer.Played().size(), 4u);

    // Capture starts after the busy plays, so only the messages about unknown sounds are counted.
    engine::CaptureLog log;
    EXPECT_FALSE(mixer.PlayEffect("Sounds/Missing"));
    EXPECT_FALSE(mixer.PlayEffect("Sounds/Missing"));
    EXPECT_FALSE(mixer.PlayEffect("../Sounds/Short"));
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    // Three failed plays give two warnings: the second try of Sounds/Missing adds none, while a
    // different name gets its own.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(warnings[0].starts_with("The sound Sounds/Missing cannot be loaded: ")) << warnings[0];
    EXPECT_TRUE(warnings[1].starts_with("The sound ../Sounds/Short cannot be loaded")) << warnings[1];
}

TEST_F(MixerTest, MusicLoopsOnceAndFollowsTheMusicAndMasterVolumes) {
    mixer.SetVolumes({.master = 0.5f, .music = 0.5f, .effects = 1});
    ASSERT_TRUE(mixer.PlayMusic("Sounds/Long", 0.5));
    EXPECT_EQ(mixer.Music(), "Sounds/Long");
    EXPECT_NEAR(mixer.MusicVolume(), 0.25f, OneStep / 2);
    ASSERT_TRUE(mixer.PlayMusic("Sounds/Long", 0.5));  // already playing: carries on
    // The repeated PlayMusic returned true but added no record, so the piece was not started
    // again.
    ASSERT_EQ(mixer.Played().size(), 1u);
    EXPECT_EQ(mixer.Played().back().kind, PlayKind::Music);
    EXPECT_NEAR(mixer.Played().back().volume, 0.25f, 1e-6);

    mixer.SetVolumes({.master = 0.5f, .music = 0.5f, .effects = 1, .muted = true});
    EXPECT_EQ(mixer.MusicVolume(), 0.0f);
    EXPECT_EQ(mixer.Music(), "Sounds/Long") << "muted music keeps its place";
    // Leaving muted out of the volumes means not muted, so the same music is heard again at 1 x
    // 0.75.
    mixer.SetVolumes({.master = 1, .music = 0.75f, .effects = 1});
    EXPECT_NEAR(mixer.MusicVolume(), 0.75f, OneStep / 2);

    mixer.StopMusic(0.2);
    EXPECT_FALSE(mixer.Music()) << "fading out counts as stopped";
    ASSERT_TRUE(mixer.PlayMusic("Sounds/Short", 0));
    EXPECT_EQ(mixer.Music(), "Sounds/Short");
}

TEST_F(MixerTest, LoopHasItsOwnVoiceAndFollowsTheEffectsVolume) {
    mixer.SetVolumes({.master = 1, .music = 1, .effects = 0.5f});
    ASSERT_TRUE(mixer.PlayLoop("Sounds/Short", 0.8f, 1.0));
    EXPECT_EQ(mixer.Played().back().kind, PlayKind::Loop);
    EXPECT_EQ(mixer.Played().back().voice, 0);
    EXPECT_NEAR(mixer.Played().back().volume, 0.4f, 1e-6);
    EXPECT_EQ(mixer.VoiceVolume(0), 0.0f) << "a fade starts silent";
    // The loop's fade runs on the engine's clock, not on real time: half of the one-second fade
    // gives half of 0.4.
    engine->StepSeconds(0.5);
    EXPECT_NEAR(mixer.VoiceVolume(0), 0.2f, OneStep);
    engine->StepSeconds(0.5);
    EXPECT_NEAR(mixer.VoiceVolume(0), 0.4f, OneStep / 2);
    // Master and effects trade their values, so the product 0.8 x 0.5 x 1 stays at 0.4. A voice
    // that ignored either level would show here.
    mixer.SetVolumes({.master = 0.5f, .music = 1, .effects = 1});
    EXPECT_NEAR(mixer.VoiceVolume(0), 0.4f, OneStep / 2);
    // Long after its 0.15 s the loop still sounds.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_TRUE(mixer.VoicePlaying(0));
    ASSERT_TRUE(mixer.PlayLoop("Sounds/Short", 0.8f, 1.0));
    EXPECT_EQ(mixer.Played().size(), 1u) << "the same loop carries on";
    // The fade out also needs engine steps: after 0.25 of its 0.5 seconds the level is 0.2 and the
    // voice still plays, and only the second step ends it.
    mixer.StopLoop(0.5);
    engine->StepSeconds(0.25);
    EXPECT_NEAR(mixer.VoiceVolume(0), 0.2f, OneStep);
    EXPECT_TRUE(mixer.VoicePlaying(0));
    engine->StepSeconds(0.25);
    EXPECT_FALSE(mixer.VoicePlaying(0));
}

// This test makes its own engines instead of using the fixture, because it needs a mixer that has
// not been opened.
TEST(MixerOpen, AClosedMixerPlaysNothingAndADriverWithoutDeviceFallsBackToDummy) {
    testing_support::TestEngine engine;
    Mixer& mixer = engine->Extension<Mixer>();
    EXPECT_FALSE(mixer.PlayEffect("Sounds/Short"));
    EXPECT_FALSE(mixer.PlayMusic("Sounds/Short", 0));
    mixer.SetVolumes({.master = 0.3f, .music = 1, .effects = 1});

    engine::CaptureLog log;
    ASSERT_TRUE(mixer.Open({.driver = "no-such-driver"}));
    EXPECT_EQ(mixer.DriverName(), "dummy");
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("No audio device (")) << warnings[0];
    EXPECT_TRUE(warnings[0].ends_with("): the game runs silent")) << warnings[0];
    EXPECT_FLOAT_EQ(mixer.GetVolumes().master, 0.3f) << "volumes set while closed are kept";

    testing_support::TestEngine other;
    EXPECT_FALSE(other->Extension<Mixer>().Open({.driver = "dummy"})) << "one device a process";
    // The first mixer has to let go of the device before the second one can open it.
    mixer.Close();
    EXPECT_TRUE(other->Extension<Mixer>().Open({.driver = "dummy"}));
}

}  // namespace
