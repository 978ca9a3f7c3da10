#pragma once
// The authored game: puts the build list (scenes 0..10) and the templates
// into an engine.

namespace engine {
class Engine;
}

namespace content {

inline constexpr int SceneCount = 11;

void InstallGame(engine::Engine& engine);

}  // namespace content
