/*
 * Reads the voyage bar and the money counter straight from the active scene, without going through
 * their mediators. What it reports is therefore what those components hold at the moment of the
 * call.
 */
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
    // Inactive objects count as well, so a hidden bar or counter is still reported.
    const engine::Scene* scene = engine.Scenes().ActiveScene();
    return scene != nullptr ? scene->GetComponentInChildren<T>(true) : nullptr;
}
}  // namespace

nlohmann::json DescribeInterfaceState(engine::Engine& engine) {
    // Both keys exist from the start, so a missing component leaves null rather than no key.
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
    // The unfilled share times the length: a fill of 0.25 with a timer of 300 leaves 0.75 * 300 =
    // 225 seconds.
    return (1.0 - static_cast<double>(voyage->progressBar->FillAmount())) *
           static_cast<double>(voyage->timer);
}

}  // namespace Game::UI
