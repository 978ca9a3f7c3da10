// The cheat screen's sound page: its volumes and mute go through the
// player's own controls, so they are stored as the player's choice.

#include "game/cheats/SoundCheatsService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/audio/SoundControls.h"
#include "game/audio/SoundSettings.h"
#include "support/TestEngine.h"

namespace {

// The page takes percentages while the controls hold volumes from 0 to 1, so 30 becomes 0.3 and
// 150 is cut to 1.
TEST(SoundCheatsTest, VolumesInPercent_ClampedAndStored_MuteToggles) {
    testing_support::TestEngine engine;
    Game::SoundCheatsService page;
    // The empty deleter lets the page hold a shared pointer to an engine that belongs to the test;
    // a normal one would delete it a second time.
    page.Engine = std::shared_ptr<engine::Engine>(&engine.Get(), [](engine::Engine*) {});
    const auto& controls = engine->Extension<Game::Audio::SoundControls>();

    page.SetMusic(30);
    page.SetEffects(150);  // the nearest end
    page.SetMaster(-5);
    // Not a number is ignored, so master keeps the 0 that -5 was clamped to.
    page.SetMaster(std::nanf(""));  // nothing
    EXPECT_FLOAT_EQ(controls.GetVolumes().music, 0.3f);
    EXPECT_FLOAT_EQ(controls.GetVolumes().effects, 1.0f);
    EXPECT_FLOAT_EQ(controls.GetVolumes().master, 0.0f);
    page.ToggleMute();
    // Muting leaves the three volumes as they were and adds a word to the text.
    EXPECT_EQ(page.Volumes(), "master 0 %, music 30 %, effects 100 %, muted");
    // Nothing here saves explicitly, so the setters and the toggle must have stored the values
    // themselves.
    const engine::audio::Volumes stored = Game::Audio::LoadSoundSettings(engine->Settings());
    EXPECT_FLOAT_EQ(stored.music, 0.3f);
    EXPECT_TRUE(stored.muted);
    page.ToggleMute();
    EXPECT_EQ(page.Volumes(), "master 0 %, music 30 %, effects 100 %");

    const cheats::CheatClassDescriptor descriptor = Game::SoundCheatsService::CheatDescriptor();
    ASSERT_TRUE(descriptor.cheatClass.has_value());
    EXPECT_EQ(descriptor.cheatClass->Name, "Sound");
    std::vector<std::string> names;
    for (const auto& method : descriptor.methods) {
        // Entries without a cheat method are passed over; the remaining names must come in this
        // order.
        if (method.cheatMethod) {
            names.push_back(method.cheatMethod->Name);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Volumes", "Master volume", "Music volume", "Effects volume",
                                               "Mute or unmute"}));
}

}  // namespace
