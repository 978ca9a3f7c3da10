#pragma once
// Builders of the authored scenes.

namespace engine {
class Scene;
}

namespace content {

// 0: the App Context scene: AppRoot, its installers and the loading screen.
void BuildAppContextScene(engine::Scene& scene);
// 1: the core scene: CoreRoot.
void BuildCoreScene(engine::Scene& scene);
// 2: the game scene: GameRoot and the game world.
void BuildGameScene(engine::Scene& scene);

}  // namespace content
