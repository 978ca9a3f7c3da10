// The game's sounds for the game's own signals, as the mixer on SDL's dummy
// driver records them: which sound, when, at which volume; a burst thinned;
// the mute key.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "GameScreen.h"
#include "WindowsPackage/api/WindowSignals.h"
#include "audio/Mixer.h"
#include "game/audio/GameSoundListener.h"
#include "game/audio/SoundControls.h"
#include "game/audio/SoundSettings.h"
#include "game/chests/ChestSignals.h"
#include "game/model/GameDataSignals.h"
#include "game/world/WorldSignals.h"
#include "rawinput/Input.h"

namespace {

using engine::audio::Mixer;
using engine::audio::PlayKind;
using engine::audio::PlayRecord;
using Game::ModuleType;
using ui_test::GameScreen;

// Boots the whole game with an open mixer and judges sounds by the mixer's record of what it
// played, so nothing has to be heard. Tests act on the game, step some frames and look at what was
// added to that record.
class GameSoundsTest : public ::testing::Test {
  protected:
    // The mixer is opened before the boot, so the record already holds the sounds that the game
    // starts with; the first test relies on that. The save has to be written before Boot as well,
    // for the game to start from it.
    void SetUp() override {
        ASSERT_TRUE(Sound().Open({.driver = "dummy"}));
        screen.WriteSave(100000);
        screen.Boot();
    }
    Mixer& Sound() { return screen.engine->Extension<Mixer>(); }
    // The effects that started while the action ran (and in the frames after it).
    std::vector<PlayRecord> EffectsOf(const std::function<void()>& action, int frames = 2) {
        // The record keeps growing, so its size before the action marks where the new entries
        // begin.
        const size_t before = Sound().Played().size();
        action();
        screen.engine->StepFrames(frames);
        std::vector<PlayRecord> started;
        for (size_t i = before; i < Sound().Played().size(); ++i) {
            // Leaves out entries of other kinds, so the counts in the tests are about effects.
            if (Sound().Played()[i].kind == PlayKind::Effect) {
                started.push_back(Sound().Played()[i]);
            }
        }
        return started;
    }
    // Looks the room up again on each call instead of keeping it, because a game reset rebuilds
    // the rooms. The index must lie within the module's list.
    std::shared_ptr<Game::UpgradableModel> Room(ModuleType module, size_t index) {
        return screen.Balance().GetModelsByType(module)[index];
    }

    GameScreen screen;
};

// The cases share one running game and their order matters: the first purchase of a room has one
// sound and the next purchase of the same room another, and the panel must be shown before it can
// be hidden.
TEST_F(GameSoundsTest, MusicAndSeaPlayFromTheStartAndEachSignalHasItsSound) {
    std::set<std::string> started;
    for (const PlayRecord& played : Sound().Played()) {
        started.insert(played.sound);
    }
    EXPECT_TRUE(started.contains("Sounds/SeaSong"));
    EXPECT_TRUE(started.contains("Sounds/SeaAmbience"));
    EXPECT_EQ(Sound().Music(), "Sounds/SeaSong");

    auto& injection = screen.GameContext().Injection();
    struct Case {
        const char* what;
        std::function<void()> action;
        std::string sound;
    };
    // A gain of 100 gives the single coin and one of 5000 the shower, so the limit between them
    // lies somewhere in that range.
    const std::vector<Case> cases = {
        {"income tick", [&] { screen.Seconds(20); }, "Sounds/Coin"},
        {"a small gain", [&] { screen.Data().SetMoney(screen.Data().Money() + 100); }, "Sounds/Coin"},
        {"a large gain", [&] { screen.Data().SetMoney(screen.Data().Money() + 5000); }, "Sounds/CoinShower"},
        {"buying a room", [&] { Room(ModuleType::FirstShip, 1)->TryBuyUpgrade(); }, "Sounds/Purchase"},
        {"raising its level", [&] { Room(ModuleType::FirstShip, 1)->TryBuyUpgrade(); }, "Sounds/Upgrade"},
        {"morph start", [&] { injection.Get<Game::MorphAnimationStartSignal>()->Dispatch(false); },
         "Sounds/MorphSwell"},
        {"morph end", [&] { injection.Get<Game::MorphAnimationEndSignal>()->Dispatch(); },
         "Sounds/MorphDone"},
        {"chest picked", [&] { injection.Get<Game::ChestPickedSignal>()->Dispatch(300); },
         "Sounds/ChestOpen"},
        {"panel shown",
         [&] { screen.FocusAndShow(Room(ModuleType::FirstShip, 0)->upgradableScriptable->Key()); },
         "Sounds/WindowOpen"},
        {"panel hidden",
         [&] {
             // The closing is given a second inside the action, as EffectsOf itself adds just two
             // frames.
             injection.Get<WindowsPackage::CloseWindowSignal>()->Dispatch(
                 WindowsPackage::WindowLayers::Popup);
             screen.Seconds(1);
         },
         "Sounds/WindowClose"},
        {"buying after a reset rebuilt the rooms",
         [&] {
             // The room is fetched after the reset, so the purchase goes to a rebuilt one and
             // shows that the listener follows the new rooms.
             injection.Get<Game::GameResetSignal>()->Dispatch();
             Room(ModuleType::FirstShip, 3)->TryBuyUpgrade();
         },
         "Sounds/Purchase"},
        {"voyage end, every window closed",
         [&] {
             // Closing all layers must sound the horn alone, without the sound of a closing popup.
             injection.Get<WindowsPackage::CloseWindowSignal>()->Dispatch(WindowsPackage::WindowLayers::All);
         },
         "Sounds/VoyageHorn"},
    };
    for (const Case& c : cases) {
        screen.Seconds(2.5);  // past every sound's minimum gap
        // Taken after the pause, so a sound from the waiting time can't pass the time check below.
        const double start = screen.engine->GetTime().time;
        const std::vector<PlayRecord> effects = EffectsOf(c.action);
        // Exactly one, so a signal that sets off a second sound fails too. It is an ASSERT because
        // the lines below read the first entry.
        ASSERT_EQ(effects.size(), 1u) << c.what;
        EXPECT_EQ(effects[0].sound, c.sound) << c.what;
        EXPECT_GE(effects[0].time, start) << c.what;
        EXPECT_LE(effects[0].time, screen.engine->GetTime().time) << c.what;
    }
}

// The expected volume is a product of three factors: the cue's own, the effects level and the
// master level. The music level has no part in it.
TEST_F(GameSoundsTest, AnEffectIsHeardAtItsOwnVolumeTimesTheStoredLevels) {
    const engine::audio::Volumes levels = Game::Audio::DefaultVolumes;
    const std::vector<PlayRecord> effects =
        EffectsOf([&] { Room(ModuleType::FirstShip, 1)->TryBuyUpgrade(); });
    ASSERT_EQ(effects.size(), 1u);
    const float expected = Game::Audio::Cues::Purchase.volume * levels.effects * levels.master;
    EXPECT_NEAR(effects[0].volume, expected, 1e-6);
    // The voice's own volume is compared more loosely than the recorded one, within 1/256.
    EXPECT_NEAR(Sound().VoiceVolume(effects[0].voice), expected, 1.0f / 256);
    // Twelve semitones double the frequency, so a range of 12 would allow pitches from 0.5 to 2.
    // The factor 1.0001 leaves room for float rounding at both ends.
    const float pitchRange = std::exp2(Game::Audio::Cues::Purchase.pitchSemitones / 12);
    EXPECT_LE(effects[0].pitch, pitchRange * 1.0001f);
    EXPECT_GE(effects[0].pitch, 1 / pitchRange / 1.0001f);
}

// Gives money on sixty frames in a row with one purchase in the middle. Coins must keep their
// minimum gap, while the purchase has a gap of its own and must come through.
TEST_F(GameSoundsTest, ABurstOfGainsIsThinnedButOtherSoundsStillPlay) {
    std::vector<PlayRecord> effects = EffectsOf(
        [&] {
            for (int frame = 0; frame < 60; ++frame) {
                screen.Data().SetMoney(screen.Data().Money() + 10);
                if (frame == 30) {
                    Room(ModuleType::FirstShip, 2)->TryBuyUpgrade();
                }
                screen.engine->Step();
            }
        },
        0);
    int coins = 0;
    double lastCoin = -1;
    bool purchase = false;
    for (const PlayRecord& played : effects) {
        if (played.sound == "Sounds/Coin") {
            ++coins;
            // The start value -1 stands for "no coin yet", so the first coin has no gap to check.
            if (lastCoin >= 0) {
                EXPECT_GE(played.time - lastCoin, Game::Audio::Cues::Coin.minimumGap - 1e-9);
            }
            lastCoin = played.time;
        }
        purchase = purchase || played.sound == "Sounds/Purchase";
    }
    // Sixty gains in a second: a coin every 0.12 s at most, so about eight.
    EXPECT_GE(coins, 7);
    EXPECT_LE(coins, 9);
    EXPECT_TRUE(purchase) << "the coins' thinning leaves the purchase alone";
}

// Muting must reach the mixer, the running settings and the settings file, and a second press must
// undo it.
TEST_F(GameSoundsTest, TheMuteKeySilencesEverythingAndIsStored) {
    engine::Input& input = screen.engine->Extension<engine::Input>();
    // The key is held for one frame and let go for another, so the later press counts as a new
    // one.
    input.PressKey(Game::Audio::MuteKey);
    screen.engine->StepFrames(1);
    input.ReleaseKey(Game::Audio::MuteKey);
    screen.engine->StepFrames(1);
    EXPECT_TRUE(Sound().GetVolumes().muted);
    EXPECT_EQ(Sound().MusicVolume(), 0.0f);
    EXPECT_EQ(screen.engine->Settings().GetInt(Game::Audio::MutedSetting), 1);
    EXPECT_TRUE(screen.log.Contains("Sound muted"));
    // The purchase goes through in silence: no effect is even recorded as started.
    EXPECT_TRUE(EffectsOf([&] { Room(ModuleType::FirstShip, 1)->TryBuyUpgrade(); }).empty());
    // Written to the settings file, so the next start is muted too.
    engine::StoredSettings reread(screen.engine->Settings().File());
    EXPECT_EQ(reread.GetInt(Game::Audio::MutedSetting), 1);

    input.PressKey(Game::Audio::MuteKey);
    screen.engine->StepFrames(2);
    EXPECT_FALSE(Sound().GetVolumes().muted);
    EXPECT_GT(Sound().MusicVolume(), 0.0f);
    screen.Seconds(1);
    // Room 1 was already bought while muted, so this raises its level. That has a different sound,
    // which is why just the count is checked.
    EXPECT_EQ(EffectsOf([&] { Room(ModuleType::FirstShip, 1)->TryBuyUpgrade(); }).size(), 1u);
}

}  // namespace
