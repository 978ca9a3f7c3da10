#pragma once
// The authored game: puts the build list (scenes 0..10) and the templates
// into an engine.

namespace engine {
class Engine;
}

namespace content {

inline constexpr int SceneCount = 11;
// Scenes 0..AuthoredSceneCount-1 have content; the others are empty scenes
// that say so in the log when they load.
inline constexpr int AuthoredSceneCount = SceneCount;
// The game scene: the ship and its interface, where every voyage returns.
inline constexpr int GameScene = 2;

void InstallGame(engine::Engine& engine);

// True once the game scene's context has launched: the start walk is over.
bool StartFinished(engine::Engine& engine);

}  // namespace content
