// libFuzzer target: arbitrary bytes as the game's save file. Loading must
// never crash, leak or leave the model outside what the game can play with,
// and what the model saves afterwards must read back to the same values.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "framework/save/ISaveService.h"
#include "game/model/BalanceModel.h"
#include "game/model/GameDataModel.h"
#include "serial/Json.h"

namespace {

// Stands in for the file storage: loading reads the fuzzer's bytes, saving
// keeps the text.
class BytesSaveService final : public Core::Saves::ISaveService {
  public:
    // Keeps a view, not a copy, so the service may be used only while the fuzzer's buffer lives,
    // that is, within one run.
    explicit BytesSaveService(std::string_view bytes) : _bytes(bytes) {}

    bool IsSaveAllowed() const override { return true; }
    engine::Connection OnSaveAll(std::function<void()> listener) override {
        return _all.Connect(std::move(listener));
    }
    void SaveAll(bool) override { _all.Dispatch(); }
    void DeleteSave(std::string_view, std::string_view) override {}
    void DeleteAllSaves() override {}
    void SetSaveState(bool) override {}
    // Ignores the names it is given and keeps only the last text, which the fuzz target reads back
    // after the model's Save.
    void SaveText(std::string_view text, std::string_view, std::string_view) override { saved = text; }
    bool LoadText(std::string_view, std::string_view,
                  const std::function<bool(std::string_view)>& parse) override {
        // The parser's own verdict is the result of the load, and an empty input is parsed like
        // any other.
        return parse(_bytes);
    }
    std::vector<std::filesystem::path> FilesIn(std::string_view) override { return {}; }
    bool LoadFile(const std::filesystem::path&, const std::function<bool(std::string_view)>&) override {
        return false;
    }

    std::string saved;

  private:
    std::string_view _bytes;
    engine::Event<> _all;
};

// Definitions shaped like the game's: three ships of seven kinds.
std::vector<Game::UpgradableDefinition> MakeDefinitions() {
    std::vector<Game::UpgradableDefinition> definitions;
    // Type is the outer loop, so the entry for a type and module sits at (type - 1) * 3 + (module
    // - 1): type 3, module 2 is index 7 of 21. The level checks pair levels with definitions by
    // this index.
    for (int type = 1; type <= 7; ++type) {
        for (int module = 1; module <= 3; ++module) {
            auto definition = std::make_shared<Game::UpgradableScriptable>();
            definition->upgradableClass = {static_cast<Game::ModuleType>(module),
                                           static_cast<Game::UpgradableType>(type), 0};
            // Gives 10, 15 and 20 for modules 1, 2 and 3.
            definition->MaxLevel = 5 * (module + 1);
            definition->CurrentLevel = module == 1 && type == 1 ? 1 : 0;
            definitions.push_back(definition);
        }
    }
    return definitions;
}

// Aborts instead of using assert, so the checks also hold in builds that define NDEBUG; libFuzzer
// reports the abort as a crash.
void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::MuteStandardError();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built once and shared by all runs through shared pointers, so a change made to a definition
    // in one run would be seen by the next.
    static const std::vector<Game::UpgradableDefinition> definitions = MakeDefinitions();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    auto service = std::make_shared<BytesSaveService>(bytes);
    auto model = std::make_shared<Game::GameDataModel>();
    model->SaveService = service;
    model->UpgradableScriptableList = definitions;
    model->Load(false);

    Check(std::isfinite(model->Money()));
    Check(model->ShipLevel >= 0 && model->ShipLevel <= Game::GameDataModel::HighestShipLevel);
    // Must come before the loop: it proves that the list exists and that each index below is in
    // range.
    Check(model->loadedUpgradableLevels && model->loadedUpgradableLevels->size() == definitions.size());
    for (size_t i = 0; i < definitions.size(); ++i) {
        const int level = (*model->loadedUpgradableLevels)[i];
        Check(level >= 0 && level <= definitions[i]->MaxLevel);
    }

    auto balance = std::make_shared<Game::BalanceModel>();
    balance->GDModel = model;
    balance->PostConstruct();
    balance->Init();
    for (auto module :
         {Game::ModuleType::FirstShip, Game::ModuleType::SecondShip, Game::ModuleType::ThirdShip}) {
        const float progress = balance->GetModuleProgress(module);
        // A NaN fails both comparisons, so this catches it as well as values out of range.
        Check(progress >= 0.0f && progress <= 1.0f);
    }

    model->Save();
    Game::SaveClass back;
    Check(engine::ReadJson(service->saved, back));
    // Compares bits because == takes -0.0 and 0.0 as equal and would miss a lost sign.
    Check(std::bit_cast<uint32_t>(back.savedMoney) == std::bit_cast<uint32_t>(model->Money()));
    Check(back.shipLevel == model->ShipLevel);
    Check(back.upgradableLevelsVal == model->loadedUpgradableLevels);

    // The same bytes in explicit mode, which checks type names.
    std::optional<Game::SaveClass> explicitSave;
    // The result is dropped on purpose: refusing the bytes is a fair answer here, and only a crash
    // or a sanitizer report counts.
    engine::ReadJson(bytes, explicitSave, {.isExplicit = true});
    return 0;
}
