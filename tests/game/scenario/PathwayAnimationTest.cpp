// The path that builds itself: segments hidden at creation, dropped in one
// after another on real-time waits, swelled and shrunk, hidden again.

#include <gtest/gtest.h>

#include <string>

#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "game/scenario/PathwayAnimationView.h"
#include "scene3d/Transform.h"
#include "support/TestEngine.h"

namespace {

using Game::PathwayAnimationView;

// A path node with ten segments below it, segment i at (i, 0, 0), scale 2.
struct PathFixture : ::testing::Test {
    testing_support::TestEngine engine;
    // Both pointers are filled while the constructor loads the scene, so every test body finds
    // them set; the nodes belong to the scene, not to the fixture.
    PathwayAnimationView* path = nullptr;
    engine::Node* root = nullptr;

    PathFixture() {
        engine.LoadScene([this](engine::Scene& scene) {
            root = &scene.CreateRoot("Path");
            for (int i = 1; i <= 10; ++i) {
                engine::Node& segment = root->AddChild("Segment" + std::to_string(i));
                segment.AddComponent<engine::Transform>(engine::Vec3(static_cast<float>(i), 0, 0),
                                                        engine::QuatIdentity, engine::Vec3(2));
            }
            // The view joins the node only after its ten children exist. It counts eleven nodes,
            // its own included, which is why valid segment numbers run from 1 to 10.
            path = &root->AddComponent<PathwayAnimationView>();
        });
    }
    // Segment numbers start at 1 and child indices at 0, so Segment(1) is Child(0); pass only 1 to
    // 10, since 0 would wrap round to a huge index.
    engine::Node& Segment(int i) { return root->Child(static_cast<size_t>(i - 1)); }
    float Height(int i) { return engine::Transform::Of(Segment(i))->LocalPosition().y; }
    float Size(int i) { return engine::Transform::Of(Segment(i))->LocalScale().x; }
    // Steps to the frame at t seconds after now.
    void To(double& clock, double t) {
        // Sixty frames make a second. Adding 0.5 before the cast rounds to the nearest frame, so
        // 0.95 s gives 57 frames even if the product lands just below; t must not lie before
        // clock.
        engine->StepFrames(static_cast<int64_t>((t - clock) * 60 + 0.5));
        clock = t;
    }
};

TEST_F(PathFixture, ShowAnimated_DropsTenSegmentsOneAfterAnother_EachSettlingWithABounce) {
    EXPECT_EQ(path->SegmentCount(), 11u);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_FALSE(Segment(i).ActiveSelf()) << "hidden when created: " << i;
    }
    // Segment i waits i tenths of a second: the ninth appears at 0.9 s, so it shows at 0.95 s
    // while the tenth does not.
    path->ShowAnimated();
    double clock = 0;
    To(clock, 0.95);
    EXPECT_TRUE(Segment(9).ActiveSelf());
    EXPECT_FALSE(Segment(10).ActiveSelf()) << "the last starts 1 s after the call";
    To(clock, 1.0);
    EXPECT_TRUE(Segment(10).ActiveSelf());
    EXPECT_NEAR(Height(10), 30, 0.01f);
    To(clock, 1.3);
    EXPECT_NEAR(Height(10), -0.2f, 0.01f) << "lands 0.2 below its place after 0.3 s";
    To(clock, 1.45);
    EXPECT_NEAR(Height(10), 0, 0.01f) << "settles 0.15 s later";
    EXPECT_NEAR(engine::Transform::Of(Segment(10))->LocalPosition().x, 10, 1e-4f);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_NEAR(Height(i), 0, 0.01f) << i;
    }
}

TEST_F(PathFixture, TheWaitsAreRealTime_WhateverTheTimeScale) {
    // At quarter speed a wait counted in game time would take 2 real seconds, so the segment would
    // still be hidden at frame 30.
    engine->SetTimeScale(0.25f);
    path->FallDown(5);  // 0.5 s
    double clock = 0;
    To(clock, 0.45);
    EXPECT_FALSE(Segment(5).ActiveSelf());
    To(clock, 0.5);
    EXPECT_TRUE(Segment(5).ActiveSelf()) << "after 0.5 real seconds, an eighth of a second of game time";
}

TEST_F(PathFixture, ScaleUpSwellsAndComesBack_ScaleDownShrinks_HideHides) {
    for (int i = 1; i <= 10; ++i) {
        Segment(i).SetActive(true);
    }
    path->ScaleUp(2);    // waits 0.2 s
    path->ScaleDown(3);  // waits 0.3 s
    double clock = 0;
    // Segment 2 starts at 0.2 s, peaks 0.3 s later at 2.6 and is back to 2 by 0.65 s.
    To(clock, 0.5);
    EXPECT_NEAR(Size(2), 2 * 1.3f, 0.01f);
    To(clock, 0.6);
    EXPECT_NEAR(Size(3), 0, 0.01f);
    To(clock, 0.65);
    EXPECT_NEAR(Size(2), 2, 0.01f);
    path->Hide(4);
    EXPECT_FALSE(Segment(4).ActiveSelf());
    path->HideAnimated();
    for (int i = 1; i <= 10; ++i) {
        EXPECT_FALSE(Segment(i).ActiveSelf()) << i;
    }
}

TEST_F(PathFixture, AnIndexThatNamesNoSegment_IsLoggedAndIgnored) {
    engine::CaptureLog log;
    for (int i : {0, 11, -1}) {
        path->FallDown(i);
        path->ScaleUp(i);
        path->Hide(i);
    }
    // Two seconds outlast even the 1.1 s that an eleventh segment would wait, so a late effect
    // would show. Three bad indices times three calls give the nine errors.
    engine->StepFrames(120);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 9u);
    EXPECT_TRUE(log.ContainsPart("PathwayAnimationView.FallDown: no segment 11 (the path has 11 nodes)"));
    EXPECT_NEAR(Height(1), 0, 1e-6f);
}

}  // namespace
