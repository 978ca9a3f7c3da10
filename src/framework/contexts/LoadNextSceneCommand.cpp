/*
 * Retains itself before requesting the load, so the sequence waits until the load's callback, or
 * the direct Release after the last scene, frees it.
 */
#include "framework/contexts/LoadNextSceneCommand.h"

#include "core/Log.h"

namespace Core::AppContext::Commands {

void LoadNextSceneCommand::Execute() {
    Retain();
    auto& scenes = Engine->Scenes();
    const int next = scenes.ActiveSceneIndex() + 1;
    if (next < scenes.SceneCount()) {
        scenes.LoadSceneAsync(next, Releaser());
    } else {
        engine::Log::Info("[App Context] Next scene doesn't exist");
        Release();
    }
}

}  // namespace Core::AppContext::Commands
