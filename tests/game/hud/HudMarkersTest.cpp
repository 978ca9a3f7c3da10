// The crew's head-up markers: a bar that fills over its lifetime above its
// character, the spawner's choice of characters, and the emoji marker's face.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "WorldFixture.h"
#include "core/Template.h"
#include "game/hud/EmojiHUDObject.h"
#include "game/hud/HUDService.h"
#include "game/hud/HUDSpawnerManager.h"
#include "game/hud/HUDSpawnerMediator.h"
#include "game/hud/HudBindings.h"
#include "game/hud/ProgressBarHUDObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace world_test {

namespace {

// The builder points filledImage at the Image of its "Fill" child by hand, and the tests read the
// bar's progress through that pointer.
std::shared_ptr<const engine::Template> BarTemplate() {
    return std::make_shared<const engine::Template>("Bar", [](engine::Node& root) {
        engine::Transform::Ensure(root);
        auto& bar = root.AddComponent<Game::ProgressBarHUDObject>();
        bar.filledImage = &engine::RequireRect(root.AddChild("Fill")).GetNode().AddComponent<engine::Image>();
    });
}

struct HudFixture : WorldFixture {
    // Added in the constructor, so the bindings are in place before a test body calls Boot.
    HudFixture() { moreBindings.push_back(std::make_shared<Game::HudBindings>()); }

    static engine::Node& AddCharacter(engine::Node& parent, const std::string& name, engine::Vec3 at) {
        engine::Node& character = parent.AddChild(name);
        engine::Transform::Ensure(character).SetLocalPosition(at);
        return character;
    }
    // The live bar markers under a node, by their target's name.
    static std::map<std::string, int> MarkersByCharacter(const engine::Node& spawner) {
        // Bars already being destroyed and bars without a target are left out. A character with no
        // live bar has no entry at all rather than a 0, so at() throws for it and count() gives 0.
        std::map<std::string, int> count;
        for (const auto* bar : spawner.GetComponentsInChildren<Game::ProgressBarHUDObject>(true)) {
            if (!bar->GetNode().IsDestroying() && bar->target) {
                ++count[bar->target->Name()];
            }
        }
        return count;
    }
};

using ProgressBarHUDTest = HudFixture;

// Lifetime, fill and position are followed on one marker. The fill is the elapsed share of the
// lifetime, 1 s of 4 s being 0.25, and the place is the character's position plus the offset: (-5,
// 1, 3) plus (0, 2.2, 0) gives (-5, 3.2, 3).
TEST_F(ProgressBarHUDTest, ALifeOf4sIsAQuarterFullAfter1s_Keeps2Point2AboveItsMovingCharacter_AndGoesAt4s) {
    engine::Node* character = nullptr;
    engine::Node* markers = nullptr;
    Boot([&](engine::Node& world) {
        character = &AddCharacter(world, "Sailor", {1, 0, 2});
        markers = &world.AddChild("Markers");
        engine::Transform::Ensure(*markers);
    });
    Game::ProgressBarHUDParams parameters;
    parameters.time = 4;
    parameters.offset = {0, 2.2f, 0};
    parameters.target = character;
    Game::HUDService service;
    const engine::Handle<Game::HUDObject> marker = service.Spawn(*BarTemplate(), *markers, parameters);
    ASSERT_TRUE(marker.IsValid());
    // Spawn hands back a handle to the base type. Casting to a reference makes a marker of another
    // kind throw here instead of giving a null pointer to the checks below.
    auto& bar = dynamic_cast<Game::ProgressBarHUDObject&>(*marker);
    EXPECT_EQ(bar.filledImage->FillAmount(), 0);

    Seconds(1);
    EXPECT_NEAR(bar.filledImage->FillAmount(), 0.25f, 1e-4f);
    engine::Transform::Of(*character)->SetPosition({-5, 1, 3});
    // The character has just jumped, so the marker needs one frame to follow before its position
    // is read.
    engine->Step();
    const engine::Vec3 at = engine::Transform::Of(bar.GetNode())->Position();
    EXPECT_NEAR(glm::distance(at, engine::Vec3(-5, 3.2f, 3)), 0, 1e-4f);
    // With frames of 1/60 s, 1 s, the single step above and this stretch add up to 4 s less one
    // frame. The fill is then about 0.996, hence the tolerance of 0.01, and the two frames that
    // follow carry the marker past 4 s.
    Seconds(3 - 2.0 / 60);
    EXPECT_TRUE(marker.IsValid()) << "gone before its lifetime";
    EXPECT_NEAR(bar.filledImage->FillAmount(), 1, 0.01f);
    Seconds(2.0 / 60);
    EXPECT_FALSE(marker.IsValid()) << "still there after its lifetime";
}

struct HudSpawnerTest : HudFixture {
    // Filled in the order in which the characters are passed to BootSpawner, so crew[1] is the
    // second of them.
    engine::Node* spawnerNode = nullptr;
    std::vector<engine::Node*> crew;

    // Characters: their names and whether they are active.
    void BootSpawner(const std::vector<std::pair<std::string, bool>>& characters, float least, float most) {
        Boot([&](engine::Node& world) {
            for (const auto& [name, active] : characters) {
                // The size is read before the push, which places the characters at x = 0, 1, 2 and
                // so on.
                crew.push_back(&AddCharacter(world, name, {static_cast<float>(crew.size()), 0, 0}));
                crew.back()->SetActive(active);
            }
            spawnerNode = &world.AddChild("Spawner");
            engine::Transform::Ensure(*spawnerNode);
            // The spawner gets its template, times and characters inside the boot callback because
            // its first frame, in which a marker is already expected, has run by the time Boot
            // returns.
            auto& spawner = spawnerNode->AddComponent<Game::HUDSpawnerManager>();
            spawner.progressBarHUD = BarTemplate();
            spawner.minSpawnTimeRange = least;
            spawner.maxSpawnTimeRange = most;
            for (engine::Node* character : crew) {
                spawner.characters.emplace_back(character);
            }
        });
    }
    // Steps frames for seconds; the most markers any one character carried at once.
    int MostOnOne(double seconds, std::map<std::string, int>* seen = nullptr) {
        // Markers are counted after each frame, so an overlap between two frames' ends would count
        // even if it lasted a single frame. An entry in seen keeps the highest count of its
        // character, also across calls, so a caller has to clear the map to start afresh.
        int most = 0;
        const double end = Now() + seconds;
        while (Now() < end) {
            engine->Step();
            for (const auto& [name, count] : MarkersByCharacter(*spawnerNode)) {
                most = std::max(most, count);
                if (seen != nullptr) {
                    (*seen)[name] = std::max((*seen)[name], count);
                }
            }
        }
        return most;
    }
};

TEST_F(HudSpawnerTest, TheFirstMarkerComesAtOnce_OneCharacterCarriesOneAtATime_AndInactiveOnesNone) {
    BootSpawner({{"Busy", true}, {"Asleep", false}}, 0.2f, 0.5f);
    // Comparing the whole map checks both halves at once: one marker on the active character and
    // no entry for the inactive one.
    EXPECT_EQ(MarkersByCharacter(*spawnerNode), (std::map<std::string, int>{{"Busy", 1}}))
        << "no marker in the spawner's first frame";
    std::map<std::string, int> seen;
    // With the spawn times between 0.2 and 0.5, 40 s covers at least 80 such spans, plenty of
    // chances for a second marker to land on a character that is still busy.
    EXPECT_EQ(MostOnOne(40, &seen), 1);
    // Looked up with count(), as the index operator would insert the missing name.
    EXPECT_EQ(seen.count("Asleep"), 0u) << "an inactive character got a marker";
    // The character has been in the spawner's list from the start, so activating it has to be
    // enough to make it eligible.
    crew[1]->SetActive(true);
    seen.clear();
    EXPECT_EQ(MostOnOne(20, &seen), 1);
    EXPECT_EQ(seen["Asleep"], 1) << "a character that became active never got one";
}

// A time scale of 0 (the analytics holds the game so while it is hidden)
// stops the markers and their characters' busy time alike.
TEST_F(HudSpawnerTest, WithTheTimeScaleAt0_ACharacterStaysBusyAsLongAsItsMarkerLives) {
    BootSpawner({{"Busy", true}}, 0.2f, 0.5f);
    ASSERT_EQ(MarkersByCharacter(*spawnerNode).at("Busy"), 1);
    engine->SetTimeScale(0);
    // If the busy time ran on unscaled time, it would run out during these 30 s while the marker
    // stood still. The 15 s at normal scale are where the second marker would then show up.
    Seconds(30);
    engine->SetTimeScale(1);
    EXPECT_EQ(MostOnOne(15), 1) << "the character was freed while its marker lived";
}

// The face comes from the component's own emojiParams and is looked up in its emojis list. Happy
// has one entry, Sad has two and takes the first, and Heat has none, so the image keeps
// "Faces/Blank".
TEST(EmojiHUDTest, ShowsThePictureOfItsAuthoredFace_OrKeepsItsPictureWithoutOne) {
    const struct {
        Game::EmojiEnum authored;
        const char* shown;
    } cases[] = {
        {Game::EmojiEnum::Happy, "Faces/Happy"},
        {Game::EmojiEnum::Sad, "Faces/Sad"},  // the first of two entries
        {Game::EmojiEnum::Heat, "Faces/Blank"},
    };
    for (const auto& c : cases) {
        testing_support::TestEngine engine;
        engine::Node* root = nullptr;
        engine.LoadScene([&root](engine::Scene& scene) {
            root = &scene.CreateRoot("Root");
            engine::Transform::Ensure(*root);
        });
        Game::HUDService service;
        const engine::Template face("Face", [&c](engine::Node& node) {
            engine::Transform::Ensure(node);
            auto& emoji = node.AddComponent<Game::EmojiHUDObject>();
            emoji.emojiParams.emojiEnum = c.authored;
            emoji.emojis = {{Game::EmojiEnum::Happy, "Faces/Happy"},
                            {Game::EmojiEnum::Sad, "Faces/Sad"},
                            {Game::EmojiEnum::Sad, "Faces/Crying"}};
            engine::RequireRect(node.AddChild("Picture"))
                .GetNode()
                .AddComponent<engine::Image>()
                .SetPicture("Faces/Blank");
        });
        Game::EmojiHUDParams parameters;
        parameters.time = 5;
        parameters.emojiEnum = Game::EmojiEnum::Angry;  // the spawn's face is not the one shown
        const engine::Handle<Game::HUDObject> marker = service.Spawn(face, *root, parameters);
        ASSERT_TRUE(marker.IsValid());
        auto& emoji = dynamic_cast<Game::EmojiHUDObject&>(*marker);
        // The picture alone could not settle the Heat case: Angry has no entry either and would
        // leave the same blank picture. The stored face tells the two apart.
        EXPECT_EQ(emoji.emojiEnum, c.authored);
        EXPECT_EQ(marker->GetNode().GetComponentInChildren<engine::Image>()->Picture(), c.shown);
    }
}

}  // namespace

}  // namespace world_test
