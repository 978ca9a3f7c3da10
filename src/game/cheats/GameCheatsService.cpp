/*
 * Describes a cheat page as a table of ids, labels and groups tied to member functions, and
 * carries the cheats out. Money and popup cheats act by dispatching a signal and leave the effect
 * to its listeners; the scenario cheats share one helper that asks for a scene by build index.
 * Resetting the progress is the longest path: it may write a default save, then dispatches the
 * reset and loads the game scene.
 */
#include "game/cheats/GameCheatsService.h"

#include "cheats/api/CheatClassBuilder.h"
#include "core/SceneManager.h"
#include "game/model/GameDataModel.h"
#include "game/model/SaveClass.h"
#include "serial/Json.h"

namespace Game {

namespace {
// Used by both the reset and the main scene cheat, so it must stay in step with the scene's place
// in the build order.
constexpr int GameSceneIndex = 2;
}  // namespace

cheats::CheatClassDescriptor GameCheatsService::CheatDescriptor() {
    using cheats::CheatGroup;
    using cheats::CheatMethod;
    using cheats::CheatMethodTypes;
    const CheatGroup money("money_cheats", "Money Cheats");
    const CheatGroup game("game", "Game");
    const CheatGroup popups("popups", "Popups");
    const CheatGroup scenario("scenario_cheats", "Scenario Cheats");
    auto operation = [](const char* id, const char* name) {
        return CheatMethod(id, name, CheatMethodTypes::Operation);
    };
    return cheats::CheatClassBuilder<GameCheatsService>(cheats::CheatClass("Game Cheats"),
                                                        cheats::CheatContext("GameContext"))
        .Method(&GameCheatsService::AddMoney, operation("add_10000_money", "Add 10000 Money"), money)
        .Method(&GameCheatsService::ResetMoney, operation("reset_money", "Reset Money"), money)
        .Method(&GameCheatsService::ResetProgress, operation("reset_progress", "Reset progress"), game)
        .Method(&GameCheatsService::FlagPopup, operation("flag_popup", "Flag popup"), popups)
        .Method(&GameCheatsService::HirePopup, operation("hire_popup", "Hire popup"), popups)
        .Method(&GameCheatsService::GoToScene1, operation("main_scene", "Main Scene"), scenario)
        .Method(&GameCheatsService::GoToScene3, operation("scenario_3", "Scenario <Battle>"), scenario)
        .Method(&GameCheatsService::GoToScene4, operation("scenario_4", "Scenario <Siege>"), scenario)
        .Method(&GameCheatsService::GoToScene5, operation("scenario_5", "Scenario <Trade>"), scenario)
        .Method(&GameCheatsService::GoToScene6, operation("scenario_6", "Scenario <Castle Destruction>"),
                scenario)
        .Method(&GameCheatsService::GoToScene8, operation("scenario_8", "Scenario <Ship Destruction>"),
                scenario)
        .Method(&GameCheatsService::GoToScene9, operation("scenario_9", "Scenario <Ships Formation>"),
                scenario)
        .Method(&GameCheatsService::GoToScene7, operation("scenario_7", "Scenario <Finger Track>"), scenario)
        .Build();
}

void GameCheatsService::AddMoney() {
    // Adding and resetting share one signal, so the amount alone tells them apart: 10000 here, 0
    // for the reset. The panel stays open, so the cheat can be repeated.
    ChangeMoneySignal->Dispatch(10000);
}

void GameCheatsService::ResetMoney() {
    ChangeMoneySignal->Dispatch(0);
}

void GameCheatsService::ResetProgress() {
    Cheats->ClosePanel();
    // The listeners are counted before the dispatch: with none, the signal would change nothing
    // and the old save would remain. The save service is an optional injection, so without one
    // this step is skipped.
    if (GameResetSignal->ListenerCount() == 0 && SaveService) {
        SaveClass defaults;  // levels left out take their definitions' starting levels
        defaults.savedMoney = GameDataModel::StartingMoney;
        SaveService->SaveText(engine::WriteJson(defaults), GameDataModel::SaveKey,
                              GameDataModel::SaveExtension);
    }
    GameResetSignal->Dispatch();
    // Comes last, so that the reset has been dispatched, and any default save written, before the
    // game scene is asked for.
    Engine->Scenes().LoadScene(GameSceneIndex);
}

void GameCheatsService::FlagPopup() {
    Cheats->ClosePanel();
    FlagPopupSignal->Dispatch();
}

void GameCheatsService::HirePopup() {
    Cheats->ClosePanel();
    HirePopupSignal->Dispatch();
}

void GameCheatsService::LoadSceneThenClose(int buildIndex) {
    Engine->Scenes().LoadScene(buildIndex);
    Cheats->ClosePanel();
}

// The scene numbers run one behind the build indices: scene 1 is index 2, scene 3 is index 4 and
// scene 9 is index 10.
void GameCheatsService::GoToScene1() {
    LoadSceneThenClose(GameSceneIndex);
}
void GameCheatsService::GoToScene3() {
    LoadSceneThenClose(4);
}
void GameCheatsService::GoToScene4() {
    LoadSceneThenClose(5);
}
void GameCheatsService::GoToScene5() {
    LoadSceneThenClose(6);
}
void GameCheatsService::GoToScene6() {
    LoadSceneThenClose(7);
}
void GameCheatsService::GoToScene8() {
    LoadSceneThenClose(9);
}
void GameCheatsService::GoToScene9() {
    LoadSceneThenClose(10);
}
void GameCheatsService::GoToScene7() {
    LoadSceneThenClose(8);
}

}  // namespace Game
