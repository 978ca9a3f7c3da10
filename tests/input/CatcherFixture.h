#pragma once
// A game-like scene for the pointer tests: a root whose installer context
// installs EventCatcherInstaller from its authored list, and the play
// area's catcher under it. Fingers and the mouse are driven through the
// engine's input state, one frame per step, on the 1080 x 1920 headless screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "framework/InstallerContext.h"
#include "framework/InstallerContextView.h"
#include "input/EventCatcherInstaller.h"
#include "input/PlayAreaCatcher.h"
#include "input/PointerSignals.h"
#include "rawinput/Input.h"
#include "support/FingerSteps.h"
#include "support/TestEngine.h"

namespace input_test {

class CatcherRoot : public Core::Installers::InstallerContextView {
  protected:
    void Awake() override {
        CreateContext<Core::Installers::InstallerContext>(engine::inject::ContextStartup::ManualLaunch);
    }
};

// Every pointer signal as "what(pointer id)".
struct SignalJournal {
    std::vector<std::string> lines;
    engine::Connections connections;

    void Watch(engine::inject::InjectionBinder& binder) {
        auto note = [this](const char* what) {
            return [this, what](const engine::PointerEvent& e) {
                lines.push_back(std::string(what) + "(" + std::to_string(e.pointerId) + ")");
            };
        };
        connections += binder.Get<Core::Input::OnPointerDownSignal>()->AddListener(note("down"));
        connections += binder.Get<Core::Input::OnPointerUpSignal>()->AddListener(note("up"));
        connections += binder.Get<Core::Input::OnDragSignal>()->AddListener(note("drag"));
        connections += binder.Get<Core::Input::OnScrollSignal>()->AddListener(note("scroll"));
        connections += binder.Get<Core::Input::OnClickSignal>()->AddListener(note("click"));
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

struct CatcherFixture : ::testing::Test, testing_support::FingerSteps {
    engine::CaptureLog log;
    testing_support::TestEngine engine;
    engine::Input& input = engine->Extension<engine::Input>();
    engine::Node* root = nullptr;
    Core::Input::PointerEventCatcher* catcher = nullptr;
    SignalJournal journal;

    CatcherFixture() {
        engine.LoadScene([this](engine::Scene& scene) {
            root = &scene.CreateRoot("GameRoot");
            auto& view = root->AddComponent<CatcherRoot>();
            auto& installer =
                root->AddChild("EventCatcherInstaller").AddComponent<Core::Input::EventCatcherInstaller>();
            view.Installers.emplace_back(&installer);
            catcher = &Core::Input::AddPlayAreaCatcher(*root);
        });
        journal.Watch(Context().Injection());
        engine->Step();  // starts run: the catcher's final registration
    }

    engine::inject::Context& Context() { return *root->GetComponent<CatcherRoot>()->GetContext(); }

    engine::Engine& FingerEngine() override { return *engine; }
};

}  // namespace input_test
