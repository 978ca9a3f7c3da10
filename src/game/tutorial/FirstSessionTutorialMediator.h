#pragma once
// FirstSessionTutorialMediator: runs the first-session tutorial when the
// game scene starts, unless this run turned it off or the player has seen
// it. Each step shades the screen around its target, points at it and
// says a line from a guide placed clear of it. Nothing of it takes a touch
// but the skip button: taps reach the world and the windows as they would
// without it. Once finished or skipped it is stored as seen and never
// shows again.

#include <memory>
#include <optional>

#include "WindowsPackage/api/IWindowsModel.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "game/tutorial/FirstSessionSteps.h"
#include "game/tutorial/FirstSessionTutorialView.h"
#include "game/tutorial/TutorialTargets.h"
#include "inject/Injector.h"
#include "inject/Mediator.h"
#include "math/Types.h"
#include "tools/tutorial/ITutorialComponentsService.h"
#include "tools/tutorial/TutorialCharacterView.h"
#include "tools/tutorial/TutorialPointerView.h"
#include "tools/tutorial/TutorialTextDialogView.h"
#include "tools/tutorial/TutorialUnmaskView.h"

namespace Game {
class UpgradableView;
}
namespace Game::UI {
class ProgressBarSync;
}

namespace Game::Tutorial {

class FirstSessionTutorialMediator : public engine::inject::Mediator {
  public:
    // A press that moves further than this (pixels) is a drag, not a tap.
    static constexpr float TapSlop = 40;
    // Canvas units between a target and the guide.
    static constexpr float GuideGap = 36;

    engine::Handle<FirstSessionTutorialView> View;
    std::shared_ptr<Core::Tutorial::ITutorialComponentsService> TutorialComponentsService;
    std::shared_ptr<WindowsPackage::IWindowsModel> WindowsModel;

    void Inject(engine::inject::Injector& in) { in(View, TutorialComponentsService, WindowsModel); }
    void OnRegister() override;

  private:
    void OnFrame();
    bool ReadTap();
    void ShowStep();
    void Say(const std::string& text);
    std::optional<TutorialTarget> CurrentTarget();
    void Place(const TutorialTarget& target);
    void Finish();

    FirstSessionSteps _steps;
    engine::Handle<Core::Tutorial::TutorialUnmaskView> _unmask;
    engine::Handle<Core::Tutorial::TutorialPointerView> _pointer;
    // The targets, found in the scene once and kept.
    engine::Handle<UpgradableView> _cabin;
    engine::Handle<Game::UI::ProgressBarSync> _voyageBar;
    engine::Handle<Core::Tutorial::TutorialTextDialogView> _dialog;
    engine::Handle<Core::Tutorial::TutorialCharacterView> _character;
    std::optional<engine::Vec2> _pressedAt;
    engine::Connections _connections;
};

}  // namespace Game::Tutorial
