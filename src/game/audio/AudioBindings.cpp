/*
 * Registers a single sound listener and adds the command that starts it to the game context's
 * start commands.
 */
#include "game/audio/AudioBindings.h"

#include "game/audio/GameSoundListener.h"
#include "game/audio/StartGameSoundsCommand.h"

namespace Game::Audio {

void AudioBindings::BindInjections(engine::inject::InjectionBinder& injection) {
    injection.Bind<GameSoundListener>().AsSingle();
}

void AudioBindings::BindStartCommands(engine::inject::CommandBinding& start) {
    start.To<StartGameSoundsCommand>();
}

}  // namespace Game::Audio
