#include "GameStateDescription.h"

#include <memory>
#include <utility>

#include "WindowsPackage/impl/WindowsState.h"
#include "core/Engine.h"
#include "game/model/BalanceModel.h"
#include "game/model/GameDataModel.h"
#include "game/model/GameState.h"
#include "inject/Context.h"
#include "inject/ContextRegistry.h"

namespace galleon {

namespace {

struct GameModels {
    std::shared_ptr<Game::GameDataModel> data;
    std::shared_ptr<Game::BalanceModel> balance;
};

// The models the newest context sees; both null while there is no game context.
GameModels FindGameModels(engine::Engine& engine) {
    const auto& contexts = engine.Extension<engine::inject::ContextRegistry>().Contexts();
    if (contexts.empty()) {
        return {};
    }
    auto& injection = contexts.back()->Injection();
    GameModels models{injection.TryGet<Game::GameDataModel>(), injection.TryGet<Game::BalanceModel>()};
    return models.data && models.balance ? models : GameModels{};
}

}  // namespace

void AddGameState(engine::Engine& engine, nlohmann::json& state) {
    if (GameModels models = FindGameModels(engine); models.data) {
        state.update(Game::DescribeGameState(*models.data, *models.balance));
    }
}

nlohmann::json DescribeCheckpointState(engine::Engine& engine) {
    nlohmann::json state = nlohmann::json::object();
    if (GameModels models = FindGameModels(engine); models.data) {
        state["money"] = models.data->Money();
        state["shipLevel"] = models.data->ShipLevel;
        state["levels"] = Game::UpgradableLevels(*models.data, *models.balance);
    }
    state["windows"] = WindowsPackage::DescribeWindowsState(engine);
    return state;
}

}  // namespace galleon
