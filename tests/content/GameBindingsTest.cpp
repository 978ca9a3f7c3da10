// The game's bindings as the start scenes install them: the parts of the
// economy, the world and the interface, composed by the core and game
// contexts in installation order.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Game.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "core/TypeName.h"
#include "framework/contexts/AppContext.h"
#include "framework/contexts/GameBindings.h"
#include "framework/contexts/GameContext.h"
#include "game/model/GameDataSignals.h"
#include "game/model/UpgradableSignals.h"
#include "game/ui/popups/FlagPopupSignal.h"
#include "game/ui/popups/HirePopupSignal.h"
#include "game/world/WorldSignals.h"
#include "inject/Context.h"
#include "inject/ContextRegistry.h"
#include "sdk_standins/BindSdkStandIns.h"
#include "support/TestEngine.h"

namespace {

// Notes each step the contexts ask of it, under its name.
class RecordingPart final : public Core::Contexts::IGameContextBindings {
  public:
    // The journal is shared between parts, so entries from different parts land in one list and
    // their relative order can be checked.
    RecordingPart(std::string name, std::shared_ptr<std::vector<std::string>> journal)
        : _name(std::move(name)), _journal(std::move(journal)) {}
    void BindSharedSignals(engine::inject::InjectionBinder&) override { Note("shared signals"); }
    void BindInjections(engine::inject::InjectionBinder&) override { Note("injections"); }
    void BindStartCommands(engine::inject::CommandBinding&) override { Note("start commands"); }
    void BindCommandsAndMediators(engine::inject::CommandBinder&, engine::inject::MediationBinder&) override {
        Note("commands and mediators");
    }

  private:
    // Writes entries such as "first: injections", the form the order test expects.
    void Note(const std::string& step) { _journal->push_back(_name + ": " + step); }
    std::string _name;
    std::shared_ptr<std::vector<std::string>> _journal;
};

struct GameBindingsTest : ::testing::Test {
    testing_support::TestEngine engine{std::filesystem::path(GALLEON_ASSETS_DIR) / "Resources"};

    // Installs the game but loads no scene, which leaves a test room to install further parts
    // before the contexts start.
    void SetUp() override {
        engine::BindSdkStandIns(*engine);
        content::InstallGame(*engine);
    }

    // Loads scene 0 and steps until the start scenes have led to scene 2. Both contexts exist from
    // then on, so the helpers below are to be called after this.
    void WalkToTheGameScene() {
        engine->Scenes().LoadNow(0);
        engine->StepFrames(6);
        ASSERT_EQ(engine->Scenes().ActiveSceneIndex(), 2);
    }
    // Goes through the root node that survives scene changes. Nothing is checked for null, so
    // scene 0 must have been loaded first.
    engine::inject::Context& AppContext() {
        engine::Node* root = engine->Scenes().PersistentScene().FindRoot("AppRoot");
        return *root->GetComponent<Core::AppContext::AppRoot>()->GetContext();
    }
    // Finds the context by its type, so its place in the registry doesn't matter. It throws when
    // there is none, because gtest's ASSERT macros can't be used in a function that returns a
    // value.
    engine::inject::Context& GameContext() {
        for (engine::inject::Context* context :
             engine->Extension<engine::inject::ContextRegistry>().Contexts()) {
            if (dynamic_cast<Core::Contexts::GameContext*>(context) != nullptr) {
                return *context;
            }
        }
        throw std::runtime_error("no game context");
    }
};

// The names of the signals that are not one instance seen by both contexts.
template <class... Signals>
std::vector<std::string> NotSharedBy(engine::inject::Context& app, engine::inject::Context& game) {
    std::vector<std::string> wrong;
    // The lambda takes its type as a template argument that no parameter can deduce, hence the
    // explicit operator() call in the fold below, which runs it once per signal in the order
    // given.
    auto check = [&]<class S>() {
        // The binding is tested first, so Get is not called for a signal the application context
        // lacks. Comparing the two results tells one shared instance from two separate ones of the
        // same type.
        if (!app.Injection().HasBinding<S>() || app.Injection().Get<S>() != game.Injection().Get<S>()) {
            // Collecting names, not a yes or no, makes a failed expectation list the signals at
            // fault.
            wrong.push_back(engine::TypeName<S>());
        }
    };
    (check.template operator()<Signals>(), ...);
    return wrong;
}

// The names of the signals that are not bound in the game context alone.
template <class... Signals>
std::vector<std::string> NotGameOnly(engine::inject::Context& app, engine::inject::Context& game) {
    std::vector<std::string> wrong;
    auto check = [&]<class S>() {
        // A signal is reported if the application context can see it or the game context can't.
        // One bound in both is therefore wrong here, though it may pass NotSharedBy.
        if (app.Injection().HasBinding<S>() || !game.Injection().HasBinding<S>()) {
            wrong.push_back(engine::TypeName<S>());
        }
    };
    (check.template operator()<Signals>(), ...);
    return wrong;
}

TEST_F(GameBindingsTest, EachLibrarysPart_BindsItsSignals_SharedOnesAcrossContexts) {
    WalkToTheGameScene();
    // The extra parentheses around the call keep the macro from splitting its argument at the
    // commas between the template arguments.
    EXPECT_THAT((NotSharedBy<Game::ChangeMoneySignal, Game::GameResetSignal, Game::UI::FlagPopupSignal,
                             Game::UI::HirePopupSignal>(AppContext(), GameContext())),
                ::testing::IsEmpty())
        << "the core context binds these for the cheats and popups of every context";
    EXPECT_THAT(
        (NotGameOnly<Game::SendUpgradableToUISignal, Game::UpgradeModelSignal, Game::FormIncomeSignal,
                     Game::GainIncomeSignal, Game::FocusAtUpgradableSignal, Game::MorphAnimationStartSignal,
                     Game::MorphAnimationEndSignal, Game::CloseUpgradeUISignal,
                     Game::EnableMoneyProgressBarSignal>(AppContext(), GameContext())),
        ::testing::IsEmpty());
}

TEST_F(GameBindingsTest, Contexts_RunEachStepForEveryPartInInstallationOrder) {
    auto journal = std::make_shared<std::vector<std::string>>();
    auto& setup = engine->Extension<Core::Contexts::GameContextSetup>();
    // Both parts are installed before the walk, since the contexts call them while starting. The
    // parts differ by name alone, so the journal shows which was called first.
    setup.Install(std::make_shared<RecordingPart>("first", journal));
    setup.Install(std::make_shared<RecordingPart>("second", journal));
    WalkToTheGameScene();
    // Each step runs for both parts before the next step begins: "second: injections" comes ahead
    // of "first: start commands". A part may therefore count on the earlier steps of the other.
    EXPECT_EQ(*journal, (std::vector<std::string>{
                            "first: shared signals", "second: shared signals",  // the core context
                            "first: injections", "second: injections",          // the game context
                            "first: start commands", "second: start commands",
                            "first: commands and mediators", "second: commands and mediators"}));
}

}  // namespace
