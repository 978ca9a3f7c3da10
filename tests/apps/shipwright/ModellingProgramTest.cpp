// The modelling program as a user runs it, and what its writer and the
// engine's reader make of a shape between them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "kit/Catalogue.h"
#include "kit/GltfWriter.h"
#include "kit/Palette.h"
#include "model/ModelFile.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// A file that cannot be opened gives an empty string and no error, so a caller that compares two
// results must first rule out emptiness.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ModellingProgramTest, TwoRuns_WriteTheSameBytes_ForEveryModel) {
    testing_support::TempFolder folder;
    for (const char* run : {"first", "second"}) {
        const std::string command =
            std::string(SHIPWRIGHT_BINARY) + " --out " + (folder / run).string() + " > /dev/null";
        // The shell hands back the program's exit status, and zero is the only result accepted.
        // Nothing below is worth comparing if either run failed.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    for (const shipwright::ModelRecipe& recipe : shipwright::Catalogue()) {
        SCOPED_TRACE(recipe.path);
        const std::string first = Read(folder / "first" / (recipe.path + shipwright::ModelExtension));
        // Two absent files would both read as empty and compare equal, so the first must hold
        // something before the comparison means anything.
        EXPECT_FALSE(first.empty());
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole model files into
        // the log.
        EXPECT_TRUE(first == Read(folder / "second" / (recipe.path + shipwright::ModelExtension)));
    }
}

TEST(ModellingProgramTest, WrittenShape_ReadsBackAsBuilt_PointsFacesColoursAndMarkers) {
    shipwright::Shape shape;
    shape.Box({1, 0, 0}, {2, 1, 3}, shipwright::Palette::Wood);
    shape.Cylinder({-1, 0, 0}, 1, 0.5f, 0, 5, shipwright::Palette::Gold);
    shape.AddMarker("Room.Kitchen", {1.5f, 1, -2});
    testing_support::TempFolder folder;
    ASSERT_TRUE(shipwright::WriteGltf(shape, "Probe", folder / "probe.glb"));

    const ModelLoad load = LoadModelFile(folder / "probe.glb");
    ASSERT_TRUE(load.model) << load.error.message;
    const Mesh& built = shape.Mesh();
    const std::shared_ptr<const Mesh> merged = load.model->Merged();
    const Mesh& read = *merged;
    // Equal indices show that the order of vertices survived, which lets the loop below compare
    // vertex i with vertex i.
    ASSERT_EQ(read.indices, built.indices);
    ASSERT_EQ(read.positions.size(), built.positions.size());
    for (size_t i = 0; i < built.positions.size(); ++i) {
        EXPECT_LT(glm::length(read.positions[i] - built.positions[i]), 1e-6f) << i;
        EXPECT_LT(glm::length(read.normals[i] - built.normals[i]), 1e-6f) << i;
        // Half of one 8-bit step, about 0.00196, is the most a channel can move when it is rounded
        // to the nearest of 255 steps.
        EXPECT_NEAR(read.colors[i].r, built.colors[i].r, 0.5f / 255) << i;
        EXPECT_NEAR(read.colors[i].g, built.colors[i].g, 0.5f / 255) << i;
        EXPECT_NEAR(read.colors[i].b, built.colors[i].b, 0.5f / 255) << i;
    }
    ASSERT_NE(load.model->FindMarker("Room.Kitchen"), nullptr);
    EXPECT_LT(glm::length(load.model->FindMarker("Room.Kitchen")->Position() - Vec3(1.5f, 1, -2)), 1e-6f);
}

TEST(ModellingProgramTest, ShapeFaces_TurnToTheSideTheyAreToldIsOutside) {
    // A box seen from each axis: every face's normal points away from its centre.
    shipwright::Shape shape;
    // Mirroring along x reverses the turn of every triangle, so the shape has to put the corner
    // order right again. The box ends up between x = -1 and x = 0.
    shape.Place(shipwright::Scale({-1, 1, 1}), [&] {
        shape.Box({0, 0, 0}, {1, 1, 1}, shipwright::Palette::Red);
    });
    const Mesh& mesh = shape.Mesh();
    // Six faces of two triangles with three corners each.
    ASSERT_EQ(mesh.indices.size(), 36u);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3& a = mesh.positions[mesh.indices[i]];
        const Vec3& b = mesh.positions[mesh.indices[i + 1]];
        const Vec3& c = mesh.positions[mesh.indices[i + 2]];
        const Vec3 centre(-0.5f, 0.5f, 0.5f);
        // From the centre to the triangle's middle is an outward direction. On the face at x = -1
        // its x part is -0.5, so a normal of (-1, 0, 0) gives 0.5.
        EXPECT_GT(glm::dot(mesh.normals[mesh.indices[i]], (a + b + c) / 3.0f - centre), 0.0f) << i;
        // The corner order must agree with the stored normal as well, because the two could be
        // mirrored separately.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), mesh.normals[mesh.indices[i]]), 0.0f) << i;
    }
}

}  // namespace
