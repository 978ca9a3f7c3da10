/*
 * Connects game events to sound cues and starts the background sounds. Start takes the opening
 * balance, subscribes, then loads and plays; after that, the event callbacks drive everything
 * through Play, which thins out repeats. Connections to upgradable models are held apart from the
 * others, so they can be renewed alone after a reset.
 */
#include "game/audio/GameSoundListener.h"

#include "WindowsPackage/api/IBaseWindow.h"
#include "audio/Mixer.h"

namespace Game::Audio {

void GameSoundListener::Start() {
    // Read before subscribing, so the first change is measured against the real balance and not
    // against zero.
    _money = GDModel->Money();
    _signals += GDModel->OnMoneyChange([this](float money) { OnMoneyChange(money); });
    _signals += GameResetSignal->AddListener([this] { ConnectUpgradables(); });
    _signals += MorphAnimationStartSignal->AddListener([this](bool) { Play(Cues::MorphSwell); });
    _signals += MorphAnimationEndSignal->AddListener([this] { Play(Cues::MorphDone); });
    _signals += ChestPickedSignal->AddListener([this](int) { OnChestPicked(); });
    _signals += HandleOpenWindowSignal->AddListener([this](WindowsPackage::IBaseWindow* window) {
        if (window != nullptr && window->WindowLayer() == WindowsPackage::WindowLayers::Popup) {
            Play(Cues::WindowOpen);
        }
    });
    _signals += HandleCloseWindowSignal->AddListener([this](WindowsPackage::IBaseWindow* window) {
        if (window != nullptr && window->WindowLayer() == WindowsPackage::WindowLayers::Popup) {
            Play(Cues::WindowClose);
        }
    });
    _signals += CloseWindowSignal->AddListener([this](WindowsPackage::WindowLayers layer) {
        if (layer == WindowsPackage::WindowLayers::All) {
            Play(Cues::VoyageHorn);
        }
    });
    ConnectUpgradables();
    auto& mixer = Engine->Extension<engine::audio::Mixer>();
    // Loaded now, so no frame of play waits for a file.
    for (const SoundCue& cue : Cues::All) {
        mixer.Preload(cue.sound);
    }
    mixer.PlayMusic(Music, MusicFadeSeconds);
    mixer.PlayLoop(Ambience, AmbienceVolume, AmbienceFadeSeconds);
}

void GameSoundListener::Deconstruct() {
    _signals.Clear();
    _upgradables.Clear();
}

void GameSoundListener::OnChestPicked() {
    Play(Cues::ChestOpen);
}

// Gaps are counted per sound path in game time: a second coin 0.05 s after one that played falls
// within its 0.12 s gap and is dropped, not queued.
void GameSoundListener::Play(const SoundCue& cue) {
    if (_thinning.Allow(cue.sound, cue.minimumGap, Engine->GetTime().time)) {
        Engine->Extension<engine::audio::Mixer>().PlayEffect(
            cue.sound, {.volume = cue.volume, .pitchSemitones = cue.pitchSemitones});
    }
}

// The balance is stored on a loss too, so a gain counts from the latest value: 5000, then 4000
// after a purchase, then 4300 is a gain of 300 and rings as one coin. A gain of exactly 1000 is a
// shower.
void GameSoundListener::OnMoneyChange(float money) {
    const float gained = money - _money;
    _money = money;
    if (gained > 0) {
        Play(gained >= CoinShowerAmount ? Cues::CoinShower : Cues::Coin);
    }
}

// Old connections go first; otherwise a model still in the map would be connected twice.
void GameSoundListener::ConnectUpgradables() {
    _upgradables.Clear();
    for (const auto& [key, model] : Balance->UpgradableModels) {
        _upgradables += model->OnBuy([this] { Play(Cues::Purchase); });
        _upgradables += model->OnUpgrade([this](int) { Play(Cues::Upgrade); });
    }
}

}  // namespace Game::Audio
