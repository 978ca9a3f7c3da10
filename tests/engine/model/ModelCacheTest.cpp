// Models by resource path: read once, shared, and a bad one logged once.

#include "model/ModelCache.h"

#include <gtest/gtest.h>

#include "GltfFixture.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

TEST(ModelCacheTest, ReadsByPathOnce_AndLogsAMissingOrEscapingPathOnce) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder / "Models" / "Ships");
    model_test::Triangle().Write(folder / "Models" / "Ships" / "Raft.gltf");
    Resources resources(folder.Path());
    ModelCache cache(resources);
    CaptureLog log;

    const auto raft = cache.Find("Models/Ships/Raft");
    ASSERT_NE(raft, nullptr);
    // Pointers are compared here, so a second read that produced an equal model would still fail.
    EXPECT_EQ(cache.Find("Models/Ships/Raft"), raft);
    EXPECT_EQ(cache.Find("Models/Ships/Raft.gltf")->TriangleCount(), 1u);

    EXPECT_EQ(cache.Find("Models/Ships/Ghost"), nullptr);
    EXPECT_EQ(cache.Find("Models/Ships/Ghost"), nullptr);
    EXPECT_EQ(cache.Find("../outside"), nullptr);
    // Three failed lookups leave two errors: the repeat of Ghost adds none, and the path that
    // climbs out gets one of its own. A cache that kept only its successes would log three.
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 2u);
    EXPECT_TRUE(log.ContainsPart("\"Models/Ships/Ghost\" (missing file)"));
    EXPECT_TRUE(log.ContainsPart("\"../outside\" leaves the resource folder"));
}

TEST(ModelCacheTest, ABarePath_ReadsTheBinaryFileBeforeTheTextOne) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder / "Models");
    model_test::Triangle binary;
    // Node 1 carries no mesh, so its name comes out as a marker. Giving it a different name in
    // each file shows which of the two was read.
    binary.gltf["nodes"][1]["name"] = "Binary";
    binary.WriteBinary(folder / "Models" / "Sloop.glb");
    model_test::Triangle text;
    text.gltf["nodes"][1]["name"] = "Text";
    text.Write(folder / "Models" / "Sloop.gltf");
    Resources resources(folder.Path());
    ModelCache cache(resources);

    const auto sloop = cache.Find("Models/Sloop");
    ASSERT_NE(sloop, nullptr);
    EXPECT_NE(sloop->FindMarker("Binary"), nullptr);
    // Writing the extension picks the text file even though the bare path has already led to its
    // binary neighbour.
    EXPECT_NE(cache.Find("Models/Sloop.gltf")->FindMarker("Text"), nullptr);
}

}  // namespace
