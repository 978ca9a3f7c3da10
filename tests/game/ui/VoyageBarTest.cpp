// The voyage bar: the fill and the ship icon over the 300 s voyage, and its
// end: a reward of 1000 (scene 4) or 3000 (scene 5) saved, every window
// closed, the scene changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>
#include "GameScreen.h"
#include "game/model/GameDataSignals.h"

#include "core/Scene.h"
#include "game/ui/money/ProgressBarSync.h"
#include "game/ui/money/ProgressBarSyncMediator.h"

namespace {

using Game::UI::ProgressBarSync;
using Game::UI::ProgressBarSyncMediator;
using ui_test::GameScreen;

ProgressBarSync& VoyageBar(GameScreen& screen) {
    return *screen.engine->Scenes()
                .ActiveScene()
                ->FindRoot("GameRoot")
                ->GetComponentInChildren<ProgressBarSync>();
}

struct FractionCase {
    double now, start, end, length;
    float fraction;
};

TEST(VoyageBarTest, Fraction_IsTheElapsedShareOfTheVoyage_HeldBetweenItsEnds) {
    for (const FractionCase& c : {FractionCase{0, 0, 300, 300, 0}, FractionCase{150, 0, 300, 300, 0.5f},
                                  FractionCase{310, 10, 310, 300, 1}, FractionCase{400, 10, 310, 300, 1},
                                  FractionCase{5, 10, 310, 300, 0}}) {
        EXPECT_FLOAT_EQ(ProgressBarSyncMediator::Fraction(c.now, c.start, c.end, c.length), c.fraction)
            << "now " << c.now << " of " << c.start << ".." << c.end;
    }
}

TEST(VoyageBarTest, HalfwayTheBarIsHalfFull_AndTheShipIconAt378) {
    GameScreen screen;
    screen.Boot();
    ProgressBarSync& bar = VoyageBar(screen);
    const double start = screen.engine->GetTime().time;
    const float fillAtStart = bar.progressBar->FillAmount();
    screen.Seconds(150 - start);  // the voyage began as the game scene was built, near 0 s
    EXPECT_LT(fillAtStart, 0.01f);
    EXPECT_NEAR(bar.progressBar->FillAmount(), 0.5f, 0.01f);
    EXPECT_NEAR(bar.progressBarShip->AnchoredPosition().x, 378, 4);
    EXPECT_NEAR(bar.progressBarShip->AnchoredPosition().x, bar.progressBar->FillAmount() * 756, 0.01f);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Across seeds both scenario scenes come up, each with its own reward, and
// the counter does not show the reward before the scene changes.
TEST(VoyageBarTest, TheEnd_PaysTheSceneReward_Saves_ClosesTheWindows_AndLoadsTheScene) {
    std::set<int> scenes;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        GameScreen screen(seed);
        screen.WriteSave(5000);
        screen.Boot();
        screen.Seconds(280);
        float before = 0;  // the money in the frame before the last one (income ticks go on)
        auto data = screen.Get<Game::GameDataModel>();
        std::vector<float> events;
        engine::Connection heard = data->OnMoneyChange([&events](float money) { events.push_back(money); });
        // The income routine runs after the updates: a tick may fall in the
        // voyage's last frame, after the voyage's save; the save as the scene
        // goes keeps it.
        int ticks = 0;
        engine::Connection tick = screen.Get<Game::GainIncomeSignal>()->AddListener([&ticks] { ++ticks; });
        for (int frame = 0; frame < 60 * 30 && screen.engine->Scenes().ActiveSceneIndex() == 2; ++frame) {
            before = data->Money();
            ticks = 0;
            screen.engine->Step();
        }
        const int scene = screen.engine->Scenes().ActiveSceneIndex();
        ASSERT_TRUE(scene == 4 || scene == 5) << "seed " << seed << " gave scene " << scene;
        scenes.insert(scene);
        const float reward = scene == 5 ? 3000 : 1000;
        EXPECT_EQ(data->Money(), before + reward + 30.0f * static_cast<float>(ticks)) << "seed " << seed;
        EXPECT_EQ(std::count(events.begin(), events.end(), before + reward), 0)
            << "the reward raises no money event, so the counter never shows it";
        const auto saved = nlohmann::json::parse(
            ReadFile(screen.engine.Folder() / "persistent" / "Saves" / "SaveData.data"));
        EXPECT_EQ(saved["savedMoney"].get<float>(), before + reward + 30.0f * static_cast<float>(ticks))
            << "seed " << seed << ": the money as the game scene went";
        EXPECT_EQ(screen.Shown("UI"), "") << "every window closes before the scene changes";
    }
    EXPECT_EQ(scenes, (std::set<int>{4, 5})) << "both scenario scenes are picked";
}

}  // namespace
