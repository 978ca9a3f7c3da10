#pragma once
// GameSoundListener: hears the game's signals and plays the matching sounds
// through the engine's mixer. One per game context; its start command
// connects it, and its connections go with the context.
//
//   money gained           a coin, or a shower of coins for a large gain
//   bought, upgraded       the purchase or the upgrade (any upgradable)
//   morph start and end    the swell, then the new form's chord
//   popup shown, hidden    a soft blip up or down (the interface layer's
//                          money counter opens at boot and is not sounded)
//   every window closed    the voyage's horn: only the voyage's end closes
//                          all layers at once
//   chest picked           ChestPickedSignal
// The music and the sea play from the start on and carry on across scenes.

#include <memory>

#include "WindowsPackage/api/WindowSignals.h"
#include "core/Engine.h"
#include "core/Event.h"
#include "game/audio/GameSounds.h"
#include "game/audio/SoundThinning.h"
#include "game/chests/ChestSignals.h"
#include "game/model/BalanceModel.h"
#include "game/model/GameDataModel.h"
#include "game/model/GameDataSignals.h"
#include "game/world/WorldSignals.h"
#include "inject/Injector.h"

namespace Game::Audio {

class GameSoundListener {
  public:
    std::shared_ptr<engine::Engine> Engine;
    std::shared_ptr<GameDataModel> GDModel;
    std::shared_ptr<BalanceModel> Balance;
    std::shared_ptr<Game::GameResetSignal> GameResetSignal;
    std::shared_ptr<Game::MorphAnimationStartSignal> MorphAnimationStartSignal;
    std::shared_ptr<Game::MorphAnimationEndSignal> MorphAnimationEndSignal;
    std::shared_ptr<::WindowsPackage::HandleOpenWindowSignal> HandleOpenWindowSignal;
    std::shared_ptr<::WindowsPackage::HandleCloseWindowSignal> HandleCloseWindowSignal;
    std::shared_ptr<::WindowsPackage::CloseWindowSignal> CloseWindowSignal;
    std::shared_ptr<Game::ChestPickedSignal> ChestPickedSignal;

    void Inject(engine::inject::Injector& in) {
        in(Engine, GDModel, Balance, GameResetSignal, MorphAnimationStartSignal, MorphAnimationEndSignal,
           HandleOpenWindowSignal, HandleCloseWindowSignal, CloseWindowSignal, ChestPickedSignal);
    }
    void Deconstruct();

    // Connects to the signals and starts the music and the sea.
    void Start();
    // A chest was tapped open: its sound (the money it pays rings as coins).
    void OnChestPicked();

  private:
    void Play(const SoundCue& cue);
    void OnMoneyChange(float money);
    // Every upgradable's buy and upgrade, again after a reset rebuilt them.
    void ConnectUpgradables();

    SoundThinning _thinning;
    float _money = 0;
    engine::Connections _signals;
    engine::Connections _upgradables;
};

}  // namespace Game::Audio
