#include "game/ui/InterfaceState.h"

#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "game/ui/money/MoneyCounterUIView.h"
#include "game/ui/money/ProgressBarSync.h"

namespace Game::UI {

namespace {
template <class T>
T* FindInActiveScene(engine::Engine& engine) {
    engine::Scene* scene = engine.Scenes().ActiveScene();
    if (scene == nullptr) {
        return nullptr;
    }
    for (const auto& root : scene->Roots()) {
        if (T* found = root->GetComponentInChildren<T>(true)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

nlohmann::json DescribeInterfaceState(engine::Engine& engine) {
    nlohmann::json state = {{"voyage", nullptr}, {"moneyText", nullptr}};
    if (auto* voyage = FindInActiveScene<ProgressBarSync>(engine); voyage != nullptr && voyage->progressBar) {
        state["voyage"] = {{"fill", voyage->progressBar->FillAmount()}};
    }
    if (auto* counter = FindInActiveScene<MoneyCounterUIView>(engine);
        counter != nullptr && counter->moneyText) {
        state["moneyText"] = counter->moneyText->GetText();
    }
    return state;
}

std::optional<double> VoyageSecondsLeft(engine::Engine& engine) {
    auto* voyage = FindInActiveScene<ProgressBarSync>(engine);
    if (voyage == nullptr || !voyage->progressBar) {
        return std::nullopt;
    }
    return (1.0 - static_cast<double>(voyage->progressBar->FillAmount())) * static_cast<double>(voyage->timer);
}

}  // namespace Game::UI
