#pragma once
// The little world the game model tests start from: one context that, like
// the application and game contexts together, installs the utilities and the
// save package and binds the two models and the economy's signals. Its
// resources are a temporary folder the test fills with definitions, or the
// game's own assets.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/Node.h"
#include "core/Scene.h"
#include "framework/InstallerContext.h"
#include "framework/InstallerContextView.h"
#include "framework/UtilitiesPackageInstaller.h"
#include "framework/save/ISaveService.h"
#include "framework/save/SavePackageInstaller.h"
#include "game/model/BalanceModel.h"
#include "game/model/GameDataModel.h"
#include "game/model/UpgradableModel.h"
#include "game/model/UpgradableSignals.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace model_test {

class WorldContext : public Core::Installers::InstallerContext {
  public:
    explicit WorldContext(engine::inject::ContextView& view)
        : InstallerContext(view, engine::inject::ContextStartup::ManualLaunch) {}

    // What the game context does on every load of the game scene.
    void BindNewModels() {
        Injection().Unbind<Game::GameDataModel>();
        Injection().Bind<Game::GameDataModel>().AsSingle().AcrossContexts();
        Injection().Unbind<Game::BalanceModel>();
        Injection().Bind<Game::BalanceModel>().AsSingle().AcrossContexts();
    }

  protected:
    void mapInstallers() override {
        Add<Core::Utilities::UtilitiesPackageInstaller>(10000);
        Add<Core::Saves::SavePackageInstaller>(100);
    }
    void mapBindings() override {
        InstallerContext::mapBindings();
        Injection().Bind<Game::ChangeMoneySignal>().AsSingle().AcrossContexts();
        Injection().Bind<Game::GameResetSignal>().AsSingle().AcrossContexts();
        Injection().Bind<Game::FormIncomeSignal>().AsSingle();
        Injection().Bind<Game::GainIncomeSignal>().AsSingle();
        Injection().Bind<Game::SendUpgradableToUISignal>().AsSingle();
        Injection().Bind<Game::UpgradeModelSignal>().AsSingle();
        BindNewModels();
    }
};

class WorldRoot : public Core::Installers::InstallerContextView {
  protected:
    void Awake() override { CreateContext<WorldContext>(); }
};

// Writes one definition file under <root>/ScriptableObjects/<path>.json.
inline void WriteDefinition(const std::filesystem::path& root, const std::string& path,
                            const std::string& json) {
    const std::filesystem::path file = root / "ScriptableObjects" / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
}

class GameWorld {
  public:
    explicit GameWorld(std::filesystem::path resources) : engine(std::move(resources)) {
        engine.LoadScene([](engine::Scene& scene) { scene.CreateRoot("World").AddComponent<WorldRoot>(); });
        context = static_cast<WorldContext*>(
            engine->Scenes().ActiveScene()->Roots()[0]->GetComponent<WorldRoot>()->GetContext());
        context->Launch();
    }

    template <class T>
    std::shared_ptr<T> Get() {
        return context->Injection().Get<T>();
    }
    // The start of the game context: game data, then balance.
    void InitModels() {
        Get<Game::GameDataModel>()->Init();
        Get<Game::BalanceModel>()->Init();
    }
    std::filesystem::path SaveFile() const {
        return engine.Folder() / "persistent" / "Saves" / "SaveData.data";
    }
    void WriteSave(const std::string& text) {
        std::filesystem::create_directories(SaveFile().parent_path());
        std::ofstream(SaveFile(), std::ios::binary) << text;
    }

    testing_support::TestEngine engine;
    WorldContext* context = nullptr;
};

// Stands in for the scene's upgradable objects' part of the income tick:
// each active bought upgradable multiplies the accumulator by its income.
class IncomeObjects {
  public:
    IncomeObjects(GameWorld& world, std::function<bool(const Game::UpgradableModel&)> active = nullptr) {
        auto data = world.Get<Game::GameDataModel>();
        auto balance = world.Get<Game::BalanceModel>();
        _connections += world.Get<Game::FormIncomeSignal>()->AddListener([data, balance, active] {
            for (const auto& [key, model] : balance->UpgradableModels) {
                if (model->IsBought() && (!active || active(*model))) {
                    data->SetCurrentIncome(data->CurrentIncome() * model->currentIncome);
                }
            }
        });
    }

  private:
    engine::Connections _connections;
};

}  // namespace model_test
