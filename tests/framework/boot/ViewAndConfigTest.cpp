/*
 * Boots a small scene and checks three framework pieces in it: a view that waits for its state
 * model, an installer that binds the general config, and a static lookup of bound objects. SetUp
 * gives the root a config installer and a waiting view as children, and the root's context binds
 * the model. The tests then reach that context's bindings and step frames by hand.
 */
#include <gtest/gtest.h>

#include "core/Node.h"
#include "core/Scene.h"
#include "framework/ExtendedView.h"
#include "framework/InstallerContext.h"
#include "framework/InstallerContextView.h"
#include "framework/config/GeneralConfigInstaller.h"
#include "framework/contexts/LazyInjectEngine.h"
#include "support/TestEngine.h"

namespace view_test {

struct StateModel : Core::IContextStateModel {
    bool ready = false;
    bool IsInitialized() const override { return ready; }
};

class WaitingView : public Core::ExtendedView<StateModel> {
  public:
    int starts = 0;

  protected:
    void ExtendedStart() override { ++starts; }
};

class Context : public Core::Installers::InstallerContext {
  public:
    explicit Context(engine::inject::ContextView& view)
        : InstallerContext(view, engine::inject::ContextStartup::ManualLaunch) {}

  protected:
    void mapBindings() override {
        // AsSingle shares one instance, so the flag a test sets through Get is the one the waiting
        // view checks.
        Injection().Bind<StateModel>().AsSingle();
        InstallerContext::mapBindings();
    }
};

class Root : public Core::Installers::InstallerContextView {
  protected:
    void Awake() override { CreateContext<Context>(); }
};

struct FrameworkPiecesTest : ::testing::Test {
    testing_support::TestEngine engine;
    Core::Config::GeneralConfigInstaller* config = nullptr;
    WaitingView* view = nullptr;

    void SetUp() override {
        engine.LoadScene([&](engine::Scene& scene) {
            engine::Node& root = scene.CreateRoot("Root");
            auto& rootView = root.AddComponent<Root>();
            config = &root.AddChild("Config").AddComponent<Core::Config::GeneralConfigInstaller>();
            // The two records get different URLs so that a test can tell which one was bound.
            config->_android->_privacyPolicyURL = "https://example.org/android";
            config->_ios->_privacyPolicyURL = "https://example.org/ios";
            rootView.Installers.emplace_back(config);
            view = &root.AddChild("View").AddComponent<WaitingView>();
        });
    }
    engine::inject::InjectionBinder& Injection() {
        // Relies on SetUp having loaded the scene, whose first root carries the Root component.
        return engine->Scenes().ActiveScene()->Roots()[0]->GetComponent<Root>()->GetContext()->Injection();
    }
};

TEST_F(FrameworkPiecesTest, ExtendedView_WaitsForTheStateModelWithoutBlocking_ThenStartsOnce) {
    // The model is still not ready, so these frames must pass without a start and without the wait
    // holding up the loop.
    engine->StepFrames(10);
    EXPECT_EQ(view->starts, 0);
    Injection().Get<StateModel>()->ready = true;
    // Setting the flag starts nothing by itself; the view notices it only when a later frame runs
    // its check.
    EXPECT_EQ(view->starts, 0);
    engine->StepFrames(2);  // the next check comes within 30 ms
    EXPECT_EQ(view->starts, 1);
    // More frames with the model still ready would expose a second start.
    engine->StepFrames(10);
    EXPECT_EQ(view->starts, 1);
}

TEST_F(FrameworkPiecesTest, GeneralConfigInstaller_BindsTheAndroidRecord) {
    EXPECT_EQ(Injection().Get<Core::Config::IGeneralConfig>()->PrivacyPolicyURL(),
              "https://example.org/android");
}

TEST_F(FrameworkPiecesTest, LazyInjectEngine_HandsOutFromTheStoredBinder_AndForgetsAGoneOne) {
    Core::AppContext::LazyInjectEngine::SetInjectionBinder(Injection().shared_from_this());
    Core::AppContext::LazyInjectEngine::SetInjectionBinder(nullptr);  // an absent binder changes nothing
    auto state = Core::AppContext::LazyInjectEngine::Get<StateModel>();
    EXPECT_EQ(state, Injection().Get<StateModel>());
    engine::CaptureLog log;
    // WaitingView is a scene component that the context never binds, so the lookup yields null and
    // logs both messages.
    EXPECT_EQ(Core::AppContext::LazyInjectEngine::Get<WaitingView>(), nullptr);
    EXPECT_TRUE(log.Contains("Type view_test.WaitingView is not presented in list"));
    EXPECT_TRUE(log.Contains("Type view_test.WaitingView is not presented in injects"));
}

}  // namespace view_test
