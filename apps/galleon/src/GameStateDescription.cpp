#include "GameStateDescription.h"

#include "WindowsPackage/impl/WindowsState.h"
#include "core/Engine.h"
#include "game/model/BalanceModel.h"
#include "game/model/GameDataModel.h"
#include "game/model/GameState.h"
#include "inject/Context.h"
#include "inject/ContextRegistry.h"

namespace galleon {

void AddGameState(engine::Engine& engine, nlohmann::json& state) {
    const auto& contexts = engine.Extension<engine::inject::ContextRegistry>().Contexts();
    if (contexts.empty()) {
        return;
    }
    auto& injection = contexts.back()->Injection();
    auto data = injection.TryGet<Game::GameDataModel>();
    auto balance = injection.TryGet<Game::BalanceModel>();
    if (data && balance) {
        state.update(Game::DescribeGameState(*data, *balance));
    }
}

nlohmann::json DescribeCheckpointState(engine::Engine& engine) {
    nlohmann::json state = nlohmann::json::object();
    AddGameState(engine, state);
    state["windows"] = WindowsPackage::DescribeWindowsState(engine);
    return state;
}

}  // namespace galleon
