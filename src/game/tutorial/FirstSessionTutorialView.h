#pragma once
// FirstSessionTutorialView: the first-session tutorial's place in the game
// scene, on its own canvas above the windows. Its fields are authored: the
// node that holds the tutorial views, the guide (dialogue and character)
// that moves clear of each target, the skip button, the templates of the
// replaceable parts and the texts of the three steps. The mediator runs it.

#include <optional>
#include <string>

#include "core/Handle.h"
#include "core/Node.h"
#include "core/Template.h"
#include "game/tutorial/FirstSessionSteps.h"
#include "game/ui/EveryFrame.h"
#include "inject/View.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

namespace Game::Tutorial {

class FirstSessionTutorialView : public engine::inject::View {
  public:
    // --- Authored ---
    engine::Handle<engine::Node> views;  // the tutorial views are below it
    engine::Handle<engine::RectTransform> guide;
    engine::Handle<engine::Button> skipButton;
    engine::Template pointerTemplate;
    engine::Template pulseTemplate;
    engine::Template dialogueTemplate;
    std::string characterPicture;
    std::string cabinText;
    std::string upgradeText;
    std::string voyageText;

    // --- Run time ---
    // The step on show; none before it starts and once it is over.
    std::optional<TutorialStep> shownStep;

    Game::UI::EveryFrame& Frame() { return _frame; }

  protected:
    void Update() override { _frame.Raise(); }

  private:
    Game::UI::EveryFrame _frame;
};

}  // namespace Game::Tutorial
