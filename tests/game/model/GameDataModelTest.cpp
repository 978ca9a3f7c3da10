/*
 * Follows a player's progress through a running game: definitions are read from a temporary folder
 * and sorted, a save or the authored values supply money and levels, signals change them, and
 * quitting, losing focus, pausing, resetting or the autosave period write them back. Saves and
 * settings have to be in place before InitModels, which loads them. Saved levels are matched to
 * the sorted definitions by position alone, so a change in the sort order would give rooms each
 * other's levels. Models, listeners and files share the one GameDataModel that is current in the
 * world.
 */
#include "game/model/GameDataModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "GameWorld.h"
#include "core/ApplicationEvents.h"
#include "core/AtomicFile.h"
#include "core/Log.h"
#include "game/model/GameState.h"
#include "game/model/UpgradableScriptableAssets.h"

namespace model_test {

using Game::BalanceModel;
using Game::GameDataModel;

// Builds the JSON of one definition. The extra text is a list of raw members without a leading
// comma, which is added only when there is something to append. Members left out keep the defaults
// of the definition class.
std::string Definition(const std::string& module, const std::string& type, const std::string& extra = "") {
    return R"({"upgradableClass":{"module":")" + module + R"(","type":")" + type +
           R"(","index":0},"TypeTitle":")" + type + "\"" + (extra.empty() ? "" : "," + extra) + "}";
}

// Three definitions whose sorted order differs from their file order:
// CaptainsCabin (starts at level 2), CrewCabin (at 1), Kitchen (at 0).
struct GameDataModelTest : ::testing::Test {
    // A member of the fixture, so it exists before a test builds its world and is still there
    // after that world is gone.
    engine::CaptureLog log;
    testing_support::TempFolder resources;

    GameDataModelTest() {
        WriteDefinition(resources.Path(), "FirstShip/A_Kitchen",
                        Definition("FirstShip", "Kitchen", R"("PassiveEarn":2)"));
        WriteDefinition(resources.Path(), "FirstShip/B_Captain",
                        Definition("FirstShip", "CaptainsCabin", R"("CurrentLevel":2,"PassiveEarn":1.5)"));
        WriteDefinition(resources.Path(), "FirstShip/C_Crew",
                        Definition("FirstShip", "CrewCabin", R"("CurrentLevel":1)"));
    }

    // Gives the levels in the order of the models, which is the sorted order of the definitions
    // and not that of the files.
    static std::vector<int> Levels(GameWorld& world) {
        std::vector<int> levels;
        for (const auto& [key, model] : world.Get<BalanceModel>()->UpgradableModels) {
            levels.push_back(model->currentLevel);
        }
        return levels;
    }
    // Definition writes the type's name as the title, so the titles show the sorted order in
    // readable form.
    static std::vector<std::string> Titles(const GameDataModel& data) {
        std::vector<std::string> titles;
        for (const auto& definition : data.UpgradableScriptableList) {
            titles.push_back(definition->TypeTitle);
        }
        return titles;
    }
};

TEST_F(GameDataModelTest, FirstStart_DefaultsAndOneMoneyEventDuringInit) {
    GameWorld world(resources.Path());
    auto data = world.Get<GameDataModel>();
    std::vector<float> moneyEvents;
    int loadComplete = 0;
    // Both listeners are connected before InitModels, as the events they count are raised during
    // it.
    engine::Connection money = data->OnMoneyChange([&](float value) { moneyEvents.push_back(value); });
    engine::Connection loaded = data->OnLoadComplete([&](GameDataModel& model) {
        EXPECT_EQ(&model, data.get());
        EXPECT_TRUE(model.IsLoaded);
        ++loadComplete;
    });
    world.InitModels();
    // Comparing the whole list shows that loading raises the event once, with the final value.
    EXPECT_EQ(moneyEvents, std::vector<float>{10000.0f});
    EXPECT_EQ(loadComplete, 1);
    EXPECT_EQ(data->Money(), 10000.0f);
    EXPECT_EQ(data->ShipLevel, 0);
    EXPECT_EQ(data->CurrentIncome(), 30.0f);
    EXPECT_EQ(Titles(*data), (std::vector<std::string>{"CaptainsCabin", "CrewCabin", "Kitchen"}));
    // Without a save the levels come from the definitions' CurrentLevel, and Kitchen, which has
    // none, starts at 0.
    EXPECT_EQ(data->loadedUpgradableLevels, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(Levels(world), (std::vector<int>{2, 1, 0}));
    // A missing save is logged but doesn't stop the start.
    EXPECT_TRUE(log.ContainsPart("File doesn't exists: "));
}

TEST_F(GameDataModelTest, SavedProgressIsRestoredToTheDefinitionsInSortedOrder) {
    GameWorld world(resources.Path());
    // The list of keys is left empty on purpose: the levels 1, 0 and 3 go to CaptainsCabin,
    // CrewCabin and Kitchen by position, and the 0 replaces CrewCabin's authored 1.
    world.WriteSave(
        R"({"savedMoney":1234.5,"upgradableLevelsKey":[],"upgradableLevelsVal":[1,0,3],"shipLevel":1})");
    world.InitModels();
    auto data = world.Get<GameDataModel>();
    EXPECT_EQ(data->Money(), 1234.5f);
    EXPECT_EQ(data->ShipLevel, 1);
    EXPECT_EQ(Levels(world), (std::vector<int>{1, 0, 3}));
    EXPECT_TRUE(log.Contains("Loaded: SaveData"));
}

// Two outcomes are told apart by the money. A readable object is repaired field by field, with
// absent money counting as 0, while a save that is null or can't be parsed is dropped whole and
// the game starts with 10000.
TEST_F(GameDataModelTest, SavesAreOutsideData_ValuesAreBoundedAndMissingLevelsAreAuthored) {
    struct Case {
        const char* file;
        float money;
        std::vector<int> levels;
        int ship;
    };
    // Levels are held between 0 and the maximum, so -3 becomes 0 and 99 becomes 20, and entries
    // beyond the third are ignored. A list that is too short is filled up from the authored
    // levels: [7] gives 7, 1, 0. The ship level is held between 0 and 2. NaN money becomes 0 and
    // negative infinity the lowest float. A level of 1.5 spoils the entire save, so its money of
    // 12 is lost too.
    for (const Case& c : std::initializer_list<Case>{
             {R"({"savedMoney":5,"upgradableLevelsVal":[7],"shipLevel":1})", 5, {7, 1, 0}, 1},
             {R"({"savedMoney":5,"upgradableLevelsVal":null,"shipLevel":0})", 5, {2, 1, 0}, 0},
             {R"({"savedMoney":5})", 5, {2, 1, 0}, 0},
             {R"({"savedMoney":5,"upgradableLevelsVal":[-3,99,1,4,4]})", 5, {0, 20, 1}, 0},
             {R"({"shipLevel":7})", 0, {2, 1, 0}, 2},
             {R"({"shipLevel":-1})", 0, {2, 1, 0}, 0},
             {R"({"savedMoney":"NaN","shipLevel":1})", 0, {2, 1, 0}, 1},
             {R"({"savedMoney":"-Infinity"})", -3.4028235e38f, {2, 1, 0}, 0},
             {R"(null)", 10000, {2, 1, 0}, 0},
             {R"({"savedMoney":12,"upgradableLevelsVal":[1,)", 10000, {2, 1, 0}, 0},
             {R"({"savedMoney":12,"upgradableLevelsVal":[1.5]})", 10000, {2, 1, 0}, 0},
         }) {
        GameWorld world(resources.Path());
        world.WriteSave(c.file);
        world.InitModels();
        auto data = world.Get<GameDataModel>();
        EXPECT_EQ(data->Money(), c.money) << c.file;
        EXPECT_EQ(Levels(world), c.levels) << c.file;
        EXPECT_EQ(data->ShipLevel, c.ship) << c.file;
    }
}

TEST_F(GameDataModelTest, ChangeMoneySignal_ZeroClearsOthersAdd) {
    GameWorld world(resources.Path());
    world.InitModels();
    auto data = world.Get<GameDataModel>();
    auto signal = world.Get<Game::ChangeMoneySignal>();
    struct Case {
        float amount;
        float expected;
    };
    // The rows build on one another, each starting from the money the last one left. An amount of
    // 0 empties the purse instead of adding nothing, and a NaN sum is stored as 0. The last row
    // shows that the money may go below zero.
    for (const Case& c : std::initializer_list<Case>{
             {0, 0}, {10000, 10000}, {-50, 9950}, {2.5f, 9952.5f}, {std::nanf(""), 0}, {-50, -50}}) {
        signal->Dispatch(c.amount);
        EXPECT_EQ(data->Money(), c.expected) << c.amount;
    }
}

// A tick pays 30 times the product of the incomes of the rooms that are both bought and active.
// FormIncome multiplies them into the current income, and GainIncome pays that and sets it back to
// 30.
TEST_F(GameDataModelTest, IncomeTick_MultipliesIncomesOfActiveBoughtUpgradables) {
    GameWorld world(resources.Path());
    world.InitModels();
    auto data = world.Get<GameDataModel>();
    auto balance = world.Get<BalanceModel>();
    auto form = world.Get<Game::FormIncomeSignal>();
    auto gain = world.Get<Game::GainIncomeSignal>();
    data->SetMoney(0);
    // The crew cabin (income 1 at level 1) counts but changes nothing; the
    // captain's cabin is bought at level 2 (1.5 + 0.15) but inactive.
    auto& kitchen = balance->UpgradableModels.At(data->UpgradableScriptableList[2]->Key());
    auto captain = data->UpgradableScriptableList[0]->Key();
    // Leaves out the captain's cabin by its key. Were it counted, its income of 1.65 would raise
    // the first tick from 30 to 49.5.
    IncomeObjects objects(world, [&](const Game::UpgradableModel& model) {
        return model.upgradableScriptable->Key() != captain;
    });

    form->Dispatch();
    gain->Dispatch();
    EXPECT_EQ(data->Money(), 30.0f) << "only income-1 upgradables bought";
    EXPECT_EQ(data->CurrentIncome(), 30.0f);

    // Exactly the buying price, so the money is back at 0 and the next tick's payout can be read
    // off directly.
    data->SetMoney(500);
    kitchen.TryBuyUpgrade();
    ASSERT_TRUE(kitchen.IsBought());
    EXPECT_EQ(data->Money(), 0.0f);
    form->Dispatch();
    // Kitchen's income of 2 now takes part: 30 * 1 * 2 = 60. The money follows only with
    // GainIncome.
    EXPECT_EQ(data->CurrentIncome(), 60.0f);
    gain->Dispatch();
    EXPECT_EQ(data->Money(), 60.0f);
    EXPECT_EQ(data->CurrentIncome(), 30.0f);

    // Without FormIncome first, the tick pays the accumulator as it stands.
    gain->Dispatch();
    EXPECT_EQ(data->Money(), 90.0f);
}

// The incomes multiply, 30 * 1.5 * 2 = 90; adding them would pay 105. A folder of its own keeps
// the fixture's definitions out of the product.
TEST_F(GameDataModelTest, IncomeTick_TwoBoughtWithIncomesOneAndAHalfAndTwoAddNinety) {
    testing_support::TempFolder two;
    WriteDefinition(two.Path(), "A",
                    Definition("FirstShip", "Storage", R"("PassiveEarn":1.5,"CurrentLevel":1)"));
    WriteDefinition(two.Path(), "B",
                    Definition("FirstShip", "Armory", R"("PassiveEarn":2,"CurrentLevel":1)"));
    GameWorld world(two.Path());
    world.InitModels();
    IncomeObjects objects(world);
    auto data = world.Get<GameDataModel>();
    data->SetMoney(0);
    for (int tick = 1; tick <= 3; ++tick) {
        world.Get<Game::FormIncomeSignal>()->Dispatch();
        world.Get<Game::GainIncomeSignal>()->Dispatch();
        // Each tick adds the same 90, giving 90, 180 and 270. If the current income weren't set
        // back to 30 after paying, the factors would pile up from tick to tick.
        EXPECT_EQ(data->Money(), 90.0f * static_cast<float>(tick));
        EXPECT_EQ(data->CurrentIncome(), 30.0f);
    }
}

TEST_F(GameDataModelTest, AlertMoneyChangeOff_WritesRaiseNoEvent) {
    GameWorld world(resources.Path());
    world.InitModels();
    auto data = world.Get<GameDataModel>();
    int events = 0;
    engine::Connection money = data->OnMoneyChange([&](float) { ++events; });
    data->SetMoney(data->Money());
    EXPECT_EQ(events, 1) << "the same value raises the event too";
    data->alertMoneyChange = false;
    data->SetMoney(7);
    // The income still reaches the money, 7 + 30 = 37, but raises no event while the flag is off.
    world.Get<Game::GainIncomeSignal>()->Dispatch();
    EXPECT_EQ(events, 1);
    EXPECT_EQ(data->Money(), 37.0f);
}

// Plays to known levels, quits, and starts a second world from the file. Only levels are stored
// for the rooms, so their costs and incomes have to be worked out again on loading and still match
// exactly.
TEST_F(GameDataModelTest, SaveWrittenAtQuitRestoresMoneyLevelsAndShipLevelExactly) {
    const std::vector<int> expectedLevels{4, 2, 1};
    float money = 0;
    {
        GameWorld world(resources.Path());
        world.InitModels();
        auto data = world.Get<GameDataModel>();
        auto balance = world.Get<BalanceModel>();
        // Enough for all the purchases below. One that can't be paid changes nothing, so with too
        // little money the loop that waits for the level would not end.
        data->SetMoney(1e6f);
        for (size_t i = 0; i < data->UpgradableScriptableList.size(); ++i) {
            Game::UpgradableModel& model =
                balance->UpgradableModels.At(data->UpgradableScriptableList[i]->Key());
            // The rooms start at levels 2, 1 and 0, so this buys two upgrades, one upgrade and one
            // first purchase.
            while (model.currentLevel < expectedLevels[i]) {
                model.TryBuyUpgrade();
            }
        }
        data->SetMoney(data->Money() + 0.3f);  // a value with a long binary expansion
        data->ShipLevel = 2;
        money = data->Money();
        // Drops the messages of the start, so that the one found below comes from quitting.
        log.Clear();
        world.engine->Quit();
        EXPECT_TRUE(log.Contains("Saved: SaveData"));

        std::optional<std::string> text = engine::ReadWholeFile(world.SaveFile());
        ASSERT_TRUE(text);
        // The beginning and the end of the text are checked separately, which leaves out the
        // digits of the money; its value is compared bit by bit after rereading.
        EXPECT_EQ(text->find(R"({"savedMoney":)"), 0u);
        EXPECT_NE(
            text->find(
                R"(,"upgradableLevelsKey":[{"module":1,"type":1,"index":0},{"module":1,"type":2,"index":0},)"
                R"({"module":1,"type":6,"index":0}],"upgradableLevelsVal":[4,2,1],"shipLevel":2})"),
            std::string::npos)
            << *text;

        // The next run of the game reads it back.
        std::filesystem::path saved = world.SaveFile();
        // The first world still exists at this point. The second has a save path of its own, so
        // the file is copied across before its models are loaded.
        GameWorld next(resources.Path());
        // Copying a file doesn't create the folders it goes into.
        std::filesystem::create_directories(next.SaveFile().parent_path());
        std::filesystem::copy_file(saved, next.SaveFile());
        next.InitModels();
        auto reread = next.Get<GameDataModel>();
        // Compares the bits, which is stricter than comparing the values: the text form of the
        // money must lose nothing at all.
        EXPECT_EQ(std::bit_cast<uint32_t>(reread->Money()), std::bit_cast<uint32_t>(money));
        EXPECT_EQ(reread->ShipLevel, 2);
        EXPECT_EQ(Levels(next), expectedLevels);
        // Another run, other definition objects: compare by position.
        auto before = balance->UpgradableModels.begin();
        for (const auto& [key, model] : next.Get<BalanceModel>()->UpgradableModels) {
            EXPECT_EQ(model->currentUpgradeCost, before->second->currentUpgradeCost);
            EXPECT_EQ(model->currentIncome, before->second->currentIncome);
            ++before;
        }
    }
}

TEST_F(GameDataModelTest, SaveAllOnFocusLossOrPause_WritesThePurchasesSinceTheStart) {
    struct Case {
        const char* event;
        std::function<void(engine::ApplicationEvents&)> raise;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"focus lost", [](engine::ApplicationEvents& events) { events.RaiseFocus(false); }},
             {"paused", [](engine::ApplicationEvents& events) { events.RaisePause(true); }},
         }) {
        GameWorld world(resources.Path());
        world.InitModels();
        auto data = world.Get<GameDataModel>();
        // Buys Kitchen for 500, so the file should show 10000 - 500 = 9500 and a level of 1 in the
        // third place.
        world.Get<BalanceModel>()
            ->UpgradableModels.At(data->UpgradableScriptableList[2]->Key())
            .TryBuyUpgrade();
        // Raised directly on the application's events, with no frame stepped afterwards, so the
        // save has to be finished when the call returns.
        c.raise(world.engine->Application());
        // What a killed process leaves behind: no quit ran.
        EXPECT_EQ(
            engine::ReadWholeFile(world.SaveFile()).value_or("no file"),
            R"({"savedMoney":9500.0,"upgradableLevelsKey":[{"module":1,"type":1,"index":0},)"
            R"({"module":1,"type":2,"index":0},{"module":1,"type":6,"index":0}],"upgradableLevelsVal":[2,1,1],"shipLevel":0})")
            << c.event;
    }
}

// Without a stored setting the period is 60 s. A stored 5 is used as it is, and 0 or a negative
// number turns the periodic save off.
TEST_F(GameDataModelTest, ChangedProgressIsWrittenOncePerPeriodOfPlay_UnchangedProgressIsNot) {
    struct Case {
        std::optional<int> storedPeriod;
        double period;  // 0: never
    };
    for (const Case& c : std::initializer_list<Case>{{std::nullopt, 60}, {5, 5}, {0, 0}, {-1, 0}}) {
        GameWorld world(resources.Path());
        if (c.storedPeriod) {
            // Stored before InitModels, so the model finds the setting when it starts.
            world.engine->Settings().SetInt(GameDataModel::AutosavePeriodSetting, *c.storedPeriod);
        }
        // The levels equal the authored ones and the file already holds this progress, so nothing
        // counts as changed until the money is set to 78.
        world.WriteSave(R"({"savedMoney":77,"upgradableLevelsVal":[2,1,0],"shipLevel":0})");
        world.InitModels();
        auto data = world.Get<GameDataModel>();
        // Counts the messages since the log was last cleared. The total is cumulative, so a 1 in
        // the last check means that no further save followed the first.
        auto saves = [&] {
            const auto texts = log.Texts();
            return std::count(texts.begin(), texts.end(), "Saved: SaveData");
        };
        const std::string label = "period " + std::to_string(c.period);
        log.Clear();
        // Three full periods give an unneeded save three chances to appear. With saving turned
        // off, 600 s is ten times the default period.
        world.engine->StepSeconds(c.period == 0 ? 600 : c.period * 3);
        EXPECT_EQ(saves(), 0) << label << ": the loaded progress is on disk already";

        data->SetMoney(78);
        // A single period is enough for the change to be written, whatever moment within the
        // running period it fell on.
        world.engine->StepSeconds(c.period == 0 ? 600 : c.period);
        EXPECT_EQ(saves(), c.period == 0 ? 0 : 1) << label;
        world.engine->StepSeconds(c.period == 0 ? 600 : c.period * 3);
        EXPECT_EQ(saves(), c.period == 0 ? 0 : 1) << label << ": nothing changed since";
        if (c.period > 0) {
            // Shows that the save holds the new money and not the 77 that was loaded.
            EXPECT_EQ(engine::ReadWholeFile(world.SaveFile())->find(R"({"savedMoney":78.0,)"), 0u) << label;
        }
    }
}

// The save starts with values that all differ from the defaults, so a field the reset forgot would
// be noticed.
TEST_F(GameDataModelTest, ResetWritesTheDefaultsAtOnce) {
    GameWorld world(resources.Path());
    world.WriteSave(R"({"savedMoney":77,"upgradableLevelsVal":[5,5,5],"shipLevel":2})");
    world.InitModels();
    auto data = world.Get<GameDataModel>();
    std::vector<float> moneyEvents;
    // Connected after loading, so the one event in the list belongs to the reset.
    engine::Connection money = data->OnMoneyChange([&](float value) { moneyEvents.push_back(value); });
    world.Get<Game::GameResetSignal>()->Dispatch();
    EXPECT_EQ(moneyEvents, std::vector<float>{10000.0f});
    EXPECT_EQ(data->ShipLevel, 0);
    EXPECT_EQ(Levels(world), (std::vector<int>{2, 1, 0}));
    // Read right after the signal, with no frame, pause or quit between, so the reset itself must
    // have written the file.
    EXPECT_EQ(
        engine::ReadWholeFile(world.SaveFile()),
        R"({"savedMoney":10000.0,"upgradableLevelsKey":[{"module":1,"type":1,"index":0},)"
        R"({"module":1,"type":2,"index":0},{"module":1,"type":6,"index":0}],"upgradableLevelsVal":[2,1,0],"shipLevel":0})");
}

TEST_F(GameDataModelTest, ReplacedModelNeverAnswersAgain_TheNewestSavesAtQuit) {
    GameWorld world(resources.Path());
    world.InitModels();
    std::weak_ptr<GameDataModel> old = world.Get<GameDataModel>();
    // This extra owner keeps the old model from being destroyed when it is replaced, so the test
    // meets a replaced model that still exists and not merely a freed one.
    std::shared_ptr<GameDataModel> keptAlive = old.lock();  // as a late mediator might
    keptAlive->SetMoney(111);

    // Binding creates the new models and InitModels loads them, so the old one has to stop
    // listening by then.
    world.context->BindNewModels();
    world.InitModels();
    auto newest = world.Get<GameDataModel>();
    ASSERT_NE(newest, keptAlive);
    newest->SetMoney(222);

    // Only the current model may react: 222 + 1 from the signal + 30 from the tick, paid without
    // FormIncome, makes 253. The old one stays at 111.
    world.Get<Game::ChangeMoneySignal>()->Dispatch(1);
    world.Get<Game::GainIncomeSignal>()->Dispatch();
    EXPECT_EQ(keptAlive->Money(), 111.0f);
    EXPECT_EQ(newest->Money(), 253.0f);

    log.Clear();
    world.engine->Quit();
    // Compares the complete log: a second save by the old model would add an entry, and could put
    // its 111 over the newer progress.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Saved: SaveData"}));
    EXPECT_EQ(engine::ReadWholeFile(world.SaveFile())->find(R"({"savedMoney":253.0,)"), 0u);
}

// The list is sorted by type only. The first ship's Kitchen therefore comes last, while the two
// captain's cabins, equal in type, keep the order in which they were loaded.
TEST_F(GameDataModelTest, DefinitionsAreTheEngineWideObjects_StablySortedByType) {
    testing_support::TempFolder mixed;
    WriteDefinition(mixed.Path(), "FirstShip/Kitchen", Definition("FirstShip", "Kitchen"));
    WriteDefinition(mixed.Path(), "FirstShip/Captain", Definition("FirstShip", "CaptainsCabin"));
    WriteDefinition(mixed.Path(), "SecondShip/Captain", Definition("SecondShip", "CaptainsCabin"));
    WriteDefinition(mixed.Path(), "SecondShip/Crew", Definition("SecondShip", "CrewCabin"));
    // A number where the title should be text makes this definition unreadable. It is left out, so
    // four of the five files end up in the list.
    WriteDefinition(mixed.Path(), "SecondShip/Broken", "{\"TypeTitle\":3}");
    GameWorld world(mixed.Path());
    world.InitModels();
    auto data = world.Get<GameDataModel>();
    ASSERT_EQ(data->UpgradableScriptableList.size(), 4u);
    std::vector<std::pair<Game::ModuleType, Game::UpgradableType>> order;
    for (const auto& definition : data->UpgradableScriptableList) {
        order.emplace_back(definition->upgradableClass.module, definition->upgradableClass.type);
    }
    using M = Game::ModuleType;
    using T = Game::UpgradableType;
    EXPECT_EQ(order, (std::vector<std::pair<M, T>>{{M::FirstShip, T::CaptainsCabin},
                                                   {M::SecondShip, T::CaptainsCabin},
                                                   {M::SecondShip, T::CrewCabin},
                                                   {M::FirstShip, T::Kitchen}}));
    auto& assets = world.engine->Extension<Game::UpgradableScriptableAssets>();
    // Loading by path gives the same object that the model holds, and so the same key. A separate
    // copy would have a key unknown to the balance model.
    EXPECT_EQ(assets.Load("ScriptableObjects/FirstShip/Captain"), data->UpgradableScriptableList[0]);
    EXPECT_EQ(assets.Load("ScriptableObjects/FirstShip/Captain")->Key(),
              data->UpgradableScriptableList[0]->Key());
    // The lookup also works the other way, from a definition back to its path.
    EXPECT_EQ(assets.PathOf(data->UpgradableScriptableList[3]), "ScriptableObjects/FirstShip/Kitchen");
    // Asking for the broken definition by path gives null and doesn't throw; the reason is found
    // in the log.
    EXPECT_EQ(assets.Load("ScriptableObjects/SecondShip/Broken"), nullptr);
    EXPECT_TRUE(
        log.ContainsPart("Upgradable definition ScriptableObjects/SecondShip/Broken couldn't be read: "));
}

TEST_F(GameDataModelTest, DescribesTheStateForTheDriver) {
    GameWorld world(resources.Path());
    world.WriteSave(R"({"savedMoney":1234.5,"upgradableLevelsVal":[1,0,3],"shipLevel":1})");
    world.InitModels();
    nlohmann::json state = Game::DescribeGameState(*world.Get<GameDataModel>(), *world.Get<BalanceModel>());
    // Both sides are compared as parsed JSON, so spacing and the order of members don't matter,
    // but the order of the levels does. Each entry joins a definition's key fields with its
    // current level, here 1, 0 and 3 from the save.
    EXPECT_EQ(state, nlohmann::json::parse(R"({"money":1234.5,"shipLevel":1,"levels":[
        {"module":1,"type":1,"index":0,"level":1},{"module":1,"type":2,"index":0,"level":0},
        {"module":1,"type":6,"index":0,"level":3}]})"));
}

}  // namespace model_test
