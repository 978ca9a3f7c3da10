/*
 * Checks how sound volumes are kept as whole percentages in the settings and turned back into
 * volumes from 0 to 1. Values are written either as raw integers, to try missing and out-of-range
 * ones, or through SaveSoundSettings for a full round trip. Each settings file lives in a
 * temporary folder of its own, so no case sees another's values.
 */
#include "game/audio/SoundSettings.h"

#include <gtest/gtest.h>

#include "core/Log.h"
#include "support/TempFolder.h"

namespace {

using namespace Game::Audio;

// A missing setting takes its default silently, while an out-of-range one is cut to the nearest
// end and warned about.
TEST(SoundSettings, StoredPercentagesAreTheVolumes_OutOfRangeOnesClampedWithAWarning) {
    struct Case {
        std::vector<std::pair<std::string_view, int>> stored;
        engine::audio::Volumes expected;
        size_t warnings;
    };
    // The last case gives three warnings: 250 becomes 1, -4 becomes 0, and 7 counts as muted but
    // is still reported. The effects level isn't stored there, so it adds none.
    const std::vector<Case> cases = {
        {{}, DefaultVolumes, 0},
        {{{MasterVolumeSetting, 100}, {MusicVolumeSetting, 0}, {EffectsVolumeSetting, 35}, {MutedSetting, 1}},
         {.master = 1, .music = 0, .effects = 0.35f, .muted = true},
         0},
        {{{MasterVolumeSetting, 250}, {MusicVolumeSetting, -4}, {MutedSetting, 7}},
         {.master = 1, .music = 0, .effects = DefaultVolumes.effects, .muted = true},
         3},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        engine::StoredSettings settings(folder / "settings.json");
        for (const auto& [key, value] : c.stored) {
            settings.SetInt(key, value);
        }
        // Starts after the settings are written, so the count covers the loading alone.
        engine::CaptureLog log;
        const engine::audio::Volumes loaded = LoadSoundSettings(settings);
        EXPECT_FLOAT_EQ(loaded.master, c.expected.master);
        EXPECT_FLOAT_EQ(loaded.music, c.expected.music);
        EXPECT_FLOAT_EQ(loaded.effects, c.expected.effects);
        EXPECT_EQ(loaded.muted, c.expected.muted);
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), c.warnings);
    }
    engine::CaptureLog log;
    testing_support::TempFolder folder;
    engine::StoredSettings settings(folder / "settings.json");
    settings.SetInt(MasterVolumeSetting, 250);
    LoadSoundSettings(settings);
    EXPECT_TRUE(
        log.Contains("The stored setting @sound_master_volume is 250, outside 0 to 100: 100 is used"));
}

TEST(SoundSettings, SavedVolumesLoadBackFromTheFile) {
    testing_support::TempFolder folder;
    {
        // The inner scope ends this object before the file is opened again, so the values below
        // come from disk and not from memory.
        engine::StoredSettings settings(folder / "settings.json");
        SaveSoundSettings(settings, {.master = 0.55f, .music = 0.1f, .effects = 0.9f, .muted = true});
    }
    engine::StoredSettings reread(folder / "settings.json");
    const engine::audio::Volumes loaded = LoadSoundSettings(reread);
    EXPECT_FLOAT_EQ(loaded.master, 0.55f);
    EXPECT_FLOAT_EQ(loaded.music, 0.1f);
    EXPECT_FLOAT_EQ(loaded.effects, 0.9f);
    EXPECT_TRUE(loaded.muted);
}

}  // namespace
