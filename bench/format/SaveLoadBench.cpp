// Saving the game's progress to a temporary folder and loading it back, as
// the game does: the record of all 21 definitions, written atomically (with
// its flush to disk) and read and parsed again.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/Engine.h"
#include "core/Log.h"
#include "framework/save/LocalStorageSaveService.h"
#include "game/model/BalanceModel.h"
#include "game/model/GameDataModel.h"
#include "support/BenchFolder.h"

namespace {

void BM_SaveLoad(benchmark::State& state) {
    bench_support::BenchFolder folder;
    engine::EngineOptions options;
    options.persistentFolder = folder.Path();
    options.resourceRoot = GALLEON_RESOURCES_DIR;
    engine::Engine engine(std::move(options));
    // Keeps log output off the terminal during the run. The error path below does not return
    // early, so the unmute at the end is still reached.
    engine::Log::MuteStandardError();
    {
        // Shares no ownership: the pointer has an empty owner and refers to the engine on the
        // stack. The inner block makes the local models and service go out of scope before the
        // engine does.
        auto shared = std::shared_ptr<engine::Engine>(std::shared_ptr<void>(), &engine);
        auto save = std::make_shared<Core::Saves::LocalStorageSaveService>();
        save->Engine = shared;
        save->Initialize();
        auto data = std::make_shared<Game::GameDataModel>();
        data->SaveService = save;
        data->Engine = shared;
        data->InitUpgradableScriptablesList();
        data->Load(true);
        auto balance = std::make_shared<Game::BalanceModel>();
        balance->GDModel = data;
        balance->PostConstruct();
        balance->Init();
        // Puts every model at level 7, which the check after the loop looks for.
        for (const auto& [key, model] : balance->UpgradableModels) {
            model->CalculateCurrentData(7);
        }
        data->SetMoney(123456.78f);
        for (auto _ : state) {
            data->Save();
            data->Load(false);
            benchmark::DoNotOptimize(data->Money());
        }
        // Checked once, outside the timed loop. The exact float comparison requires the amount to
        // survive saving and loading without any rounding.
        if (data->Money() != 123456.78f || data->loadedUpgradableLevels->at(20) != 7) {
            state.SkipWithError("the save did not read back");
        }
        state.SetItemsProcessed(state.iterations());
    }
    engine::Log::UnmuteStandardError();
}

BENCHMARK(BM_SaveLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
