/*
 * Polls the Escape key each frame and listens to the back button when one is set; both lead to
 * Back, whose flag lets just the first request load the main scene.
 */
#include "game/scenario/ScenarioBackControl.h"

#include "core/Engine.h"
#include "game/scenario/ScenarioScenes.h"
#include "rawinput/Input.h"

namespace Game {

void ScenarioBackControl::Start() {
    if (engine::Button* button = backButton.Get()) {
        _click = button->OnClick([this] { Back(); });
    }
}

void ScenarioBackControl::Update() {
    if (GetEngine().Extension<engine::Input>().KeyWentDown(engine::Key::Escape)) {
        Back();
    }
}

void ScenarioBackControl::Back() {
    if (_leaving) {
        return;
    }
    _leaving = true;
    GetEngine().Scenes().LoadScene(MainSceneIndex);
}

}  // namespace Game
