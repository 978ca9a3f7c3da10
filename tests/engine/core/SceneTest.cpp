/*
 * A build list of three one-root scenes is set up and scene 0 loaded, whose root survives scene
 * changes; the tests then request loads and step frames. Counters in the fixture, reached through
 * pointers in the components, tell which roots were updated and destroyed. LoadNow acts at once, a
 * plain load at the end of the frame, and an asynchronous one a frame later.
 */
#include <gtest/gtest.h>

#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

struct Counter : Component {
    // Must be set before the first frame, since Update follows it unchecked; destroys may stay
    // null.
    int* updates = nullptr;
    int* destroys = nullptr;
    void Update() override { ++*updates; }
    void OnDestroy() override {
        if (destroys != nullptr) {
            ++*destroys;
        }
    }
};

struct SceneTest : ::testing::Test {
    // The counters are declared before the engine and so outlive it; components torn down with the
    // engine can still write to them.
    int updates = 0;
    int destroys = 0;
    testing_support::TestEngine engine;

    void SetUp() override {
        auto scene = [this](const char* root, bool survivor) {
            // Captures root and survivor by value, because the builder is stored in the list and
            // runs after the outer lambda has returned.
            return [this, root, survivor](Scene& s) {
                Node& node = s.CreateRoot(root);
                auto& counter = node.AddComponent<Counter>();
                counter.updates = &updates;
                counter.destroys = &destroys;
                if (survivor) {
                    node.KeepAcrossScenes();
                }
            };
        };
        engine->Scenes().SetBuildList({{"Zero", scene("Survivor", true)},
                                       {"One", scene("Plain", false)},
                                       {"Two", scene("Other", false)}});
        engine->Scenes().LoadNow(0);
    }
};

TEST_F(SceneTest, SynchronousLoad_TakesEffectAtEndOfFrame_SurvivorsKeepRunning) {
    engine->Scenes().LoadScene(1);
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 0) << "not before the frame ends";
    engine->Step();
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 1);
    EXPECT_NE(engine->Scenes().ActiveScene()->FindRoot("Plain"), nullptr);
    updates = 0;
    engine->Scenes().LoadScene("Two");
    engine->Step();
    EXPECT_EQ(engine->Scenes().ActiveScene()->Name(), "Two");
    // The survivor shares this counter, so 1 also shows that it was not destroyed.
    EXPECT_EQ(destroys, 1) << "the plain root of scene 1 went with its scene";
    EXPECT_NE(engine->Scenes().PersistentScene().FindRoot("Survivor"), nullptr);
    engine->Step();
    // The swap comes after the updates of its frame: survivor and Plain make 2, then survivor and
    // Other in the next frame make 4.
    EXPECT_EQ(updates, 4) << "the survivor and scene 1's root updated, then the survivor and scene 2's root";
}

TEST_F(SceneTest, AsynchronousLoad_CompletesOnLaterFrame_ThenCallsCompletion) {
    int completions = 0;
    auto operation = engine->Scenes().LoadSceneAsync(2, [&] {
        ++completions;
        EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 2) << "the scene is in place when completion runs";
    });
    engine->Step();
    // The first frame leaves the load pending and the old scene active; the second completes it.
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 0);
    engine->Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneTest, UnknownSceneIndexOrName_IsLoggedAndIgnored) {
    CaptureLog log;
    engine->Scenes().LoadScene(11);
    engine->Scenes().LoadScene("Nowhere");
    engine->Step();
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 0);
    // Valid indices are 0 to 2, so 11 and the unknown name log one error each.
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u);
    EXPECT_EQ(engine->Scenes().SceneCount(), 3);
}

}  // namespace

namespace {

struct MovesAcross : engine::Component {
    // Takes the root out of the scene's list while that list is being woken.
    void Awake() override { GetNode().KeepAcrossScenes(); }
};
struct Wakes : engine::Component {
    bool* woke = nullptr;
    void Awake() override { *woke = true; }
};

// When Mover leaves, Next slides from index 1 to 0, where a walk moving on to index 1 would miss
// it.
TEST(SceneBuildTest, RootThatMovesAcrossScenesWhileWaking_DoesNotHideTheRootAfterIt) {
    testing_support::TestEngine engine;
    bool woke = false;
    engine.LoadScene([&](engine::Scene& scene) {
        scene.CreateRoot("Mover").AddComponent<MovesAcross>();
        scene.CreateRoot("Next").AddComponent<Wakes>().woke = &woke;
    });
    EXPECT_TRUE(woke);
    EXPECT_NE(engine->Scenes().PersistentScene().FindRoot("Mover"), nullptr);
}

}  // namespace
