#pragma once
// The little world the interface tests drive: the authored game on a test
// engine, booted from scene 0 to the game scene (its money counter open),
// with the shipped definitions and window registry file, and a save file the
// test may write first. Saves hold nothing bought unless a test says so, so
// an income tick then pays the base income alone.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/Node.h"
#include "game/model/BalanceModel.h"
#include "game/model/GameDataModel.h"
#include "game/model/UpgradableClass.h"
#include "game/ui/money/MoneyCounterUIView.h"
#include "game/ui/upgrade/UpgradeUIView.h"
#include "inject/Context.h"
#include "support/TestEngine.h"

namespace ui_test {

class GameScreen {
  public:
    engine::CaptureLog log;
    testing_support::TestEngine engine;

    explicit GameScreen(uint32_t seed = 1);
    ~GameScreen();

    // A save with this money, ship level and levels (in definition order;
    // none: every upgradable at level 0), written before Boot.
    void WriteSave(float money, int shipLevel = 0, const std::vector<int>& levels = {});
    // Installs the game, loads scene 0 and steps until the game scene has
    // launched and its counter has finished showing.
    void Boot();

    engine::inject::Context& GameContext();
    template <class T>
    std::shared_ptr<T> Get() {
        return GameContext().Injection().Get<T>();
    }
    Game::GameDataModel& Data() { return *Get<Game::GameDataModel>(); }
    Game::BalanceModel& Balance() { return *Get<Game::BalanceModel>(); }
    // The key of the idx-th definition of a module.
    Game::UpgradableKey Key(Game::ModuleType module, size_t index = 0);

    // As the world does when an upgradable is focused: the panel opens and
    // shows it; then the show animation runs out.
    void FocusAndShow(const Game::UpgradableKey& key);
    void Seconds(double seconds) { engine->StepSeconds(seconds); }

    // The window open on the layer ("" for none), by bare class name.
    std::string Shown(const char* layer);
    Game::UI::MoneyCounterUIView& Counter();
    Game::UI::UpgradeUIView& Panel();
    // A tap of finger 0 at a screen point, through the engine's input.
    void Tap(engine::Vec2 point);
    // A tap at the centre of an interface element.
    void TapOn(engine::Node& node);

  private:
    std::filesystem::path _previousDirectory;
};

}  // namespace ui_test
