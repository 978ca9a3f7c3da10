#pragma once
// The scenario scenes, build indices 3 to 10: the empty scene 3 that goes
// straight on to the main scene, the battle (4) and the siege (5) that end
// every voyage, and the trade (6), castle destruction (7), finger track (8),
// ship destruction (9) and ships formation (10) cutscenes. Each cutscene
// plays once, a second after it loads, and returns to the main scene; Escape
// or its back button returns at once.

#include <vector>

#include "core/SceneManager.h"

namespace engine {
class Scene;
}

namespace content::scenarios {

void BuildEmptyScene(engine::Scene& scene);
void BuildBattleScene(engine::Scene& scene);
void BuildSiegeScene(engine::Scene& scene);
void BuildTradeScene(engine::Scene& scene);
void BuildCastleDestructionScene(engine::Scene& scene);
void BuildFingerTrackScene(engine::Scene& scene);
void BuildShipDestructionScene(engine::Scene& scene);
void BuildShipsFormationScene(engine::Scene& scene);

// Scenes 3 to 10, in build order.
std::vector<engine::SceneDefinition> ScenarioScenes();

}  // namespace content::scenarios
