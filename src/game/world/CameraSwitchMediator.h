#pragma once
// CameraSwitchMediator: the camera switch's part in the game. The game data
// model's currentCamera follows the view at the end of each switch (and is
// the starting view's camera at registration); arriving in the upgrade view
// focuses the captain's cabin of the current form (FocusAtUpgradableSignal),
// which opens the upgrade panel for it. A running switch is told to the
// morph through ShipSequences.
//
// In the overview the idle camera rig, and with it its click sender, is
// hidden: taps on the play area then reach the world through the strategy
// camera, by the same rule (ClickTarget.h).

#include <memory>

#include "core/Event.h"
#include "core/Handle.h"
#include "game/model/GameDataModel.h"
#include "game/world/CameraSwitchManager.h"
#include "game/world/ShipSequences.h"
#include "game/world/WorldSignals.h"
#include "inject/Injector.h"
#include "inject/Mediator.h"
#include "input/PointerSignals.h"

namespace Game {

class CameraSwitchMediator : public engine::inject::Mediator {
  public:
    engine::Handle<CameraSwitchManager> View;
    std::shared_ptr<Game::GameDataModel> GDModel;
    std::shared_ptr<Game::FocusAtUpgradableSignal> FocusAtUpgradableSignal;
    std::shared_ptr<ShipSequences> Sequences;                   // may be absent
    std::shared_ptr<Core::Input::OnClickSignal> OnClickSignal;  // may be absent

    void Inject(engine::inject::Injector& in) {
        in(View, GDModel, FocusAtUpgradableSignal);
        in.Optional(Sequences);
        in.Optional(OnClickSignal);
    }
    void OnRegister() override;

    void OnSwitchStart(bool target);
    void OnSwitchEnd(bool target);

  private:
    void OnOverviewTap(const engine::PointerEvent& event);

    engine::Connections _links;
};

}  // namespace Game
