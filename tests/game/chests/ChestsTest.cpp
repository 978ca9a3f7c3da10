// The money the player picks up in the world: pickable chests, the ship
// forms' money piles with their refill bars, and the bar groups.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "WorldFixture.h"
#include "core/Template.h"
#include "framework/format/StringFormatter.h"
#include "game/chests/ChestBindings.h"
#include "game/chests/ChestMoneyManager.h"
#include "game/chests/ChestMoneyObjectView.h"
#include "game/chests/ChestMoneyProgressBar.h"
#include "game/chests/ChestSignals.h"
#include "game/chests/MoneyProgressBarsManager.h"
#include "game/chests/PickableChest.h"
#include "game/chests/ShownAmount.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace world_test {

namespace {

// Adds the chest bindings to the world fixture. This happens in the constructor so that they are
// in the list before a test calls Boot.
struct ChestsFixture : WorldFixture {
    ChestsFixture() { moreBindings.push_back(std::make_shared<Game::ChestBindings>()); }

    float Money() { return Get<Game::GameDataModel>()->Money(); }

    // A chest with a 2 m box, a "Top" child and a floating text whose first
    // child carries the text.
    static engine::Node& AddChest(engine::Node& parent, const std::string& name, engine::Vec3 at) {
        engine::Node& chest = parent.AddChild(name);
        engine::Transform::Ensure(chest).SetLocalPosition(at);
        // The box is centred one metre up, so it stands on the ground and reaches to y = 2, where
        // "Top" sits.
        chest.AddComponent<engine::BoxCollider>(engine::Vec3(2), engine::Vec3(0, 1, 0));
        engine::Transform::Ensure(chest.AddChild("Top")).SetLocalPosition({0, 2, 0});
        auto& view = chest.AddComponent<Game::PickableChest>();
        // The template builds the floating text anew for each use. The text component sits on a
        // child and not on the root, as the view expects.
        view.chestMoneyText = std::make_shared<const engine::Template>("Amount", [](engine::Node& root) {
            engine::Transform::Ensure(root);
            engine::RequireRect(root.AddChild("Label")).GetNode().AddComponent<engine::Text>();
        });
        return chest;
    }
    // The amount texts shown under a node.
    static std::vector<std::string> Amounts(const engine::Node& parent) {
        std::vector<std::string> texts;
        for (const engine::Text* text : parent.GetComponentsInChildren<engine::Text>()) {
            // A node marked for destruction can still be found among the children, so it is left
            // out here.
            if (!text->GetNode().IsDestroying()) {
                texts.push_back(text->PlainText());
            }
        }
        return texts;
    }
};

using PickableChestTest = ChestsFixture;

// Goes through twelve chests one after another, since the amount is random and one pick would
// prove little. Each is tapped twice and then followed until both the chest and its text are gone.
TEST_F(PickableChestTest, ATapPaysOneHundredToFiveHundredOnce_ShowsIt_AndTheChestIsGoneAtHalfASecond) {
    constexpr int Chests = 12;
    std::vector<engine::Node*> chests;
    engine::Node* world = nullptr;
    Boot([&](engine::Node& root) {
        world = &root;
        for (int i = 0; i < Chests; ++i) {
            chests.push_back(&AddChest(root, "Chest" + std::to_string(i), {0, 0, 0}));
            // The chests share one position, so just the current one is active and the tap can't
            // hit another.
            chests.back()->SetActive(i == 0);
        }
    });
    std::set<int> paid;
    std::vector<int> heard;  // what the chests' signal told (the sound hears it)
    const engine::Connection listening =
        Get<Game::ChestPickedSignal>()->AddListener([&](int amount) { heard.push_back(amount); });
    for (int i = 0; i < Chests; ++i) {
        engine::Node& chest = *chests[static_cast<size_t>(i)];
        chest.SetActive(true);
        // The handle tells whether the node still exists without keeping it alive, so it can be
        // asked after the chest is destroyed.
        const engine::Handle<engine::Node> alive = &chest;
        engine->Step();
        const float before = Money();
        Tap(chest);
        const float amount = Money() - before;
        const int whole = static_cast<int>(amount);
        // Passes just when the amount has no fraction, so the whole number can stand for it in the
        // checks below.
        EXPECT_EQ(static_cast<float>(whole), amount);
        EXPECT_TRUE(whole % 100 == 0 && whole >= 100 && whole <= 500) << whole;
        paid.insert(whole);
        EXPECT_EQ(Amounts(*world), std::vector<std::string>{"+" + std::to_string(whole)});

        Tap(chest);  // while it shrinks
        EXPECT_EQ(Money(), before + amount) << "a shrinking chest pays a second time";
        EXPECT_EQ(heard, std::vector<int>{whole}) << "the signal tells each pick once, with its amount";
        heard.clear();
        // Half a second is 30 frames. Four are allowed for as already run since the pick and one
        // is kept back, so this waits 25 and the chest must still exist. The two frames after that
        // go past the limit.
        Seconds(0.5 - 4.0 / 60 - 1.0 / 60);
        EXPECT_TRUE(alive.IsValid()) << "gone before half a second";
        Seconds(2.0 / 60);
        EXPECT_FALSE(alive.IsValid()) << "still there after half a second";
        // Brings the time since the pick to a little over one second, when the text must be gone.
        Seconds(0.55);
        EXPECT_TRUE(Amounts(*world).empty()) << "the text outlives its second";
    }
    // Five amounts are possible, so twelve picks that gave fewer than three different ones would
    // point to a fixed or stuck draw.
    EXPECT_GE(paid.size(), 3u) << "the amounts do not vary";
}

// Piles of the three forms, each with its bar in the bar group of its level.
struct PilesFixture : ChestsFixture {
    // These pointers are filled by BootPiles and belong to the scene, so they are of use just
    // after it has run.
    Game::ChestMoneyManager* manager = nullptr;
    Game::MoneyProgressBarsManager* groups = nullptr;
    std::vector<Game::ChestMoneyObjectView*> piles;
    std::vector<Game::ChestMoneyProgressBar*> bars;

    // Starts a world at the given ship level with three piles side by side at x = -3, 0 and 3. The
    // index i ties everything together: pile i has order i, sits in the manager's slot i and has
    // its bar in group i. The tests rely on that to find the pile of a ship level.
    void BootPiles(int shipLevel, float refillSeconds) {
        Write({.path = "First/A"});
        WriteSave({0}, shipLevel);
        Boot([&](engine::Node& root) {
            engine::Node& pilesNode = root.AddChild("Piles");
            manager = &pilesNode.AddComponent<Game::ChestMoneyManager>();
            engine::Node& barsNode = root.AddChild("Bars");
            groups = &barsNode.AddComponent<Game::MoneyProgressBarsManager>();
            // The manager has three separate fields; this array of their addresses lets the loop
            // fill them by index.
            engine::Handle<Game::ChestMoneyObjectView>* slots[] = {
                &manager->firstChestMoney, &manager->secondChestMoney, &manager->thirdChestMoney};
            for (int i = 0; i < 3; ++i) {
                engine::Node& pile = pilesNode.AddChild("Pile" + std::to_string(i));
                engine::Transform::Ensure(pile).SetLocalPosition({static_cast<float>(i) * 3 - 3, 0, 0});
                pile.AddComponent<engine::BoxCollider>(engine::Vec3(2), engine::Vec3(0, 1, 0));
                engine::Node& point = pile.AddChild("BarPoint");
                engine::Transform::Ensure(point).SetLocalPosition({0, 2, 0});
                auto& view = pile.AddComponent<Game::ChestMoneyObjectView>();
                view.order = i;
                view.moneyText =
                    &engine::RequireRect(pile.AddChild("Amount")).GetNode().AddComponent<engine::Text>();
                // Piles and bars start hidden, so one that shows later was brought up by the code
                // under test.
                pile.SetActive(false);
                engine::Node& group = barsNode.AddChild("Level" + std::to_string(i));
                groups->progressBars.emplace_back(&group);
                engine::Node& barNode = group.AddChild("Bar");
                engine::Transform::Ensure(barNode);
                auto& bar = barNode.AddComponent<Game::ChestMoneyProgressBar>();
                // The bar is tied to a point on the pile, not to the pile itself. When it is full,
                // the pile that owns the point is shown.
                bar.targetTransform = &point;
                bar.fillImage =
                    &engine::RequireRect(barNode.AddChild("Fill")).GetNode().AddComponent<engine::Image>();
                bar.time = refillSeconds;
                barNode.SetActive(false);
                view.progressBar = &bar;
                *slots[i] = &view;
                piles.push_back(&view);
                bars.push_back(&bar);
            }
        });
    }
    std::vector<bool> PilesShown() const {
        std::vector<bool> shown;
        for (const auto* pile : piles) {
            shown.push_back(pile->GetNode().ActiveSelf());
        }
        return shown;
    }
    std::vector<bool> GroupsShown() const {
        std::vector<bool> shown;
        for (const auto& group : groups->progressBars) {
            shown.push_back(group->ActiveSelf());
        }
        return shown;
    }
    // The expected pattern when just entry i shows: Only(1) is false, true, false.
    static std::vector<bool> Only(int i) {
        std::vector<bool> only(3, false);
        only[static_cast<size_t>(i)] = true;
        return only;
    }
    // Steps frames until the pile shows; the seconds it took, or -1 past the limit.
    double UntilShown(const Game::ChestMoneyObjectView& pile, double limit) {
        // The pile is checked before each step, so one that already shows gives 0. That is why
        // callers test for >= 0 and not for > 0.
        const double start = Now();
        while (!pile.GetNode().ActiveSelf()) {
            if (Now() - start > limit) {
                return -1;
            }
            engine->Step();
        }
        return Now() - start;
    }
    // The amount a pile's text reads ("734", "1.23K").
    static float Read(const Game::ChestMoneyObjectView& pile) {
        const std::string text = pile.moneyText->PlainText();
        // std::stof stops at the first character that isn't part of a number, so the K has to be
        // looked for separately: "1.23K" reads as 1.23 and becomes 1230.
        const bool thousands = !text.empty() && text.back() == 'K';
        return std::stof(text) * (thousands ? 1000.0f : 1.0f);
    }
};

struct FormBounds {
    float least;
    float most;
};
// Indexed by ship level, for a pile's first appearance. The amounts after a refill follow the
// ranks in the test below.
constexpr FormBounds Bounds[] = {{300, 500}, {600, 900}, {1000, 1500}};

// Runs the test once for each ship form, with the level also choosing the pile, the bar and the
// bounds.
struct ChestMoneyTest : PilesFixture, ::testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(ShipLevels, ChestMoneyTest, ::testing::Values(0, 1, 2));

TEST_P(ChestMoneyTest, TheFormsPileComesWithin29s_PaysWhatItsTextReadsOnce_AndComesBackOnlyThroughItsBar) {
    const int level = GetParam();
    constexpr float Refill = 45;  // longer than the longest wait between tries
    BootPiles(level, Refill);
    Game::ChestMoneyObjectView& pile = *piles[static_cast<size_t>(level)];
    EXPECT_EQ(GroupsShown(), Only(level));

    // The extra tenth of a second leaves room for the last frames at the 29 s limit.
    const double waited = UntilShown(pile, 29.1);
    ASSERT_GE(waited, 0) << "no pile within 29 s";
    EXPECT_EQ(PilesShown(), Only(level)) << "only the current form's pile shows";
    const FormBounds bounds = Bounds[level];
    EXPECT_GE(pile.currentMoney, bounds.least);
    EXPECT_LE(pile.currentMoney, bounds.most);
    // Exact equality holds because the amount is rounded to what its text can show before it is
    // offered.
    EXPECT_EQ(Read(pile), pile.currentMoney) << pile.moneyText->PlainText();

    engine->Step();  // its first frame makes it clickable
    const float before = Money();
    Tap(pile.GetNode());
    EXPECT_EQ(Money(), before + Read(pile)) << "the tap pays what the text reads";
    EXPECT_FALSE(pile.GetNode().ActiveSelf());
    ASSERT_TRUE(bars[static_cast<size_t>(level)]->GetNode().ActiveSelf()) << "no refill bar";
    // The hidden pile is tapped again and the money must not change.
    Tap(pile.GetNode());
    EXPECT_EQ(Money(), before + Read(pile)) << "a collected pile pays again";

    // The manager keeps trying while the bar refills: the pile waits for the bar.
    Seconds(Refill - 0.5);
    EXPECT_FALSE(pile.GetNode().ActiveSelf()) << "offered again while its bar refills";
    // After 44.5 of 45 seconds the bar should stand at about 0.989.
    EXPECT_NEAR(bars[static_cast<size_t>(level)]->Fill(), (Refill - 0.5) / Refill, 0.01);
    // Goes to 45.1 seconds, just past the full time.
    Seconds(0.6);
    ASSERT_TRUE(pile.GetNode().ActiveSelf()) << "the full bar did not bring the pile back";
    EXPECT_FALSE(bars[static_cast<size_t>(level)]->GetNode().ActiveSelf());
    // Back by its bar, with an amount of its rank.
    const float rank = pile.currentMoney / 100;
    // Lowest and highest rank for each ship level, in hundreds: a pile of the first form comes
    // back with 100 to 300, one of the third with 900 to 1300.
    const float ranks[3][2] = {{1, 3}, {4, 8}, {9, 13}};
    // The amount after a refill is a whole number of hundreds.
    EXPECT_EQ(rank, std::round(rank));
    EXPECT_GE(rank, ranks[level][0]);
    EXPECT_LE(rank, ranks[level][1]);
    EXPECT_EQ(PilesShown(), Only(level));
}

TEST_F(PilesFixture, AfterTheFirstMorph_TheSecondFormsPileIsServed_AndOnlyTheSecondBarGroupShows) {
    BootPiles(0, 10);
    EXPECT_EQ(GroupsShown(), Only(0));
    // The test plays the morph by hand. The level is changed first, so it already reads 1 when the
    // two signals go out.
    Get<Game::GameDataModel>()->ShipLevel = 1;
    Get<Game::MorphAnimationEndSignal>()->Dispatch();
    Get<Game::EnableMoneyProgressBarSignal>()->Dispatch(1);
    EXPECT_EQ(GroupsShown(), Only(1));
    ASSERT_GE(UntilShown(*piles[1], 29.1), 0);
    EXPECT_EQ(PilesShown(), Only(1));
    // The groups are numbered 0 to 2. A number outside that must hide them rather than fail or
    // leave the last one showing.
    Get<Game::EnableMoneyProgressBarSignal>()->Dispatch(7);  // no such group: all hidden
    EXPECT_EQ(GroupsShown(), std::vector<bool>(3, false));
}

// Amounts drawn at random are rounded to what their text shows.
// The refill bar counts the game time since it began, not summed frame
// times: it is full on the first frame at or past its time, at long frames
// (a time scale of 15, or a simulator's strides) as at short ones.
TEST(ChestMoneyProgressBarTest, IsFullOnTheFirstFrameAtItsTime_WhateverTheFrameLength) {
    // With 60 frames a second, one frame lasts scale/60 seconds of game time: about 0.017, 0.25
    // and 0.4. A ten-second bar therefore takes 600, 40 and 25 frames.
    for (const float scale : {1.0f, 15.0f, 24.0f}) {
        SCOPED_TRACE(scale);
        testing_support::TestEngine engine;
        Game::ChestMoneyProgressBar* bar = nullptr;
        engine::Node* pile = nullptr;
        engine.LoadScene([&](engine::Scene& scene) {
            engine::Node& root = scene.CreateRoot("Root");
            pile = &root.AddChild("Pile");
            engine::Node& point = pile->AddChild("BarPoint");
            pile->SetActive(false);
            engine::Node& barNode = root.AddChild("Bar");
            bar = &barNode.AddComponent<Game::ChestMoneyProgressBar>();
            bar->targetTransform = &point;
            bar->time = 10;
            barNode.SetActive(false);
        });
        engine->SetTimeScale(scale);
        engine->Step();
        // Activating the node starts the filling. The loop below reads isFilling before its first
        // step, so it must be set by then.
        bar->GetNode().SetActive(true);
        const double start = engine->GetTime().time;
        int frames = 0;
        // The limit ends the loop if the bar never fills; the frame count then fails the test.
        while (bar->isFilling && frames < 10000) {
            engine->Step();
            ++frames;
        }
        // The small subtraction keeps a rounding error from turning an exact 600 into 601.
        EXPECT_EQ(frames, static_cast<int>(std::ceil(10 / (scale / 60.0) - 1e-9)));
        EXPECT_GE(engine->GetTime().time - start, 10 - 1e-9);
        EXPECT_TRUE(pile->ActiveSelf());
        EXPECT_FALSE(bar->GetNode().ActiveSelf());
    }
}

TEST(ShownAmountTest, TheTextOfTheRoundedAmountReadsExactlyThatAmount) {
    const struct {
        float amount;
        float shown;
        const char* text;
    } cases[] = {
        {734.4f, 734, "734"},     {734.6f, 735, "735"},  {999.7f, 1000, "1K"}, {1234.56f, 1230, "1.23K"},
        {1499.99f, 1500, "1.5K"}, {1005, 1010, "1.01K"}, {0, 0, "0"},
    };
    for (const auto& c : cases) {
        const float shown = Game::ShownAmount(c.amount);
        EXPECT_EQ(shown, c.shown) << c.amount;
        EXPECT_EQ(Core::StringFormatter::ToIdleFormat(shown, false, 2, 1), c.text) << c.amount;
    }
}

}  // namespace

}  // namespace world_test
