#pragma once
// GameCheatsService: the game's cheat page, "Game Cheats", registered under
// the context key "GameContext": money, progress, the two popups and the
// scenes by build index. It acts through the shared game signals and scene
// loading; the cheats that leave the screen close the panel first, those
// that load a scene close it after asking for the load (loads take effect at
// the end of the frame).
//
// "Reset progress" outside the game scene (a scenario scene is on, so no game
// data hears the reset) resets the saved progress itself, so that the game
// scene it loads starts from the defaults as it does when reset from there.

#include <memory>

#include "cheats/api/CheatClassDescriptor.h"
#include "cheats/api/Cheats.h"
#include "core/Engine.h"
#include "framework/save/ISaveService.h"
#include "game/model/GameDataSignals.h"
#include "game/ui/popups/FlagPopupSignal.h"
#include "game/ui/popups/HirePopupSignal.h"
#include "inject/Injector.h"

namespace Game {

class GameCheatsService {
  public:
    std::shared_ptr<::Game::GameResetSignal> GameResetSignal;
    std::shared_ptr<::Game::ChangeMoneySignal> ChangeMoneySignal;
    std::shared_ptr<::Game::UI::FlagPopupSignal> FlagPopupSignal;
    std::shared_ptr<::Game::UI::HirePopupSignal> HirePopupSignal;
    std::shared_ptr<::cheats::Cheats> Cheats;
    std::shared_ptr<engine::Engine> Engine;
    std::shared_ptr<Core::Saves::ISaveService> SaveService;

    void Inject(engine::inject::Injector& in) {
        in(GameResetSignal, ChangeMoneySignal, FlagPopupSignal, HirePopupSignal, Cheats, Engine);
        in.Optional(SaveService);
    }

    static cheats::CheatClassDescriptor CheatDescriptor();

    void AddMoney();
    void ResetMoney();
    void ResetProgress();
    void FlagPopup();
    void HirePopup();
    void GoToScene1();
    void GoToScene3();
    void GoToScene4();
    void GoToScene5();
    void GoToScene6();
    void GoToScene8();
    void GoToScene9();
    void GoToScene7();

  private:
    void LoadSceneThenClose(int buildIndex);
};

}  // namespace Game
