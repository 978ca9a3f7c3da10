// Reading glTF files: a good file comes into the engine's space with its
// colours on screen terms; every spoiled file gives no model and names its fault.

#include "model/ModelFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "GltfFixture.h"
#include "support/TempFolder.h"

using namespace engine;
using model_test::Triangle;

namespace {

::testing::AssertionResult Near(const Vec3& actual, const Vec3& expected, float tolerance = 1e-5f) {
    // The straight-line distance is compared, not each component by itself. A NaN in either vector
    // makes the comparison false, so it counts as a mismatch.
    if (glm::length(actual - expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

TEST(ModelFileTest, Triangle_ComesMirroredInX_FacingItsNormal_WithScreenColours_AndMarkers) {
    testing_support::TempFolder folder;
    Triangle triangle;
    triangle.Write(folder / "triangle.gltf");

    const ModelLoad load = LoadModelFile(folder / "triangle.gltf");
    ASSERT_TRUE(load.model) << load.error.message;
    EXPECT_EQ(load.error.kind, ModelErrorKind::None);
    const Model& model = *load.model;
    ASSERT_EQ(model.parts.size(), 1u);
    EXPECT_EQ(model.parts[0].name, "Body");
    // Column 3 of the matrix holds the translation; the file's (2, 0, 0) arrives with its x
    // negated.
    EXPECT_TRUE(Near(Vec3(model.parts[0].transform[3]), {-2, 0, 0}));
    ASSERT_NE(model.FindMarker("Room.Kitchen"), nullptr);
    EXPECT_TRUE(Near(model.FindMarker("Room.Kitchen")->Position(), {-1, 2, 3}));

    const Mesh& mesh = *model.parts[0].mesh;
    ASSERT_EQ(mesh.positions.size(), 3u);
    EXPECT_TRUE(Near(mesh.positions[1], {-1, 0, 0}));
    EXPECT_TRUE(Near(mesh.positions[2], {0, 1, 0}));
    EXPECT_TRUE(Near(mesh.normals[0], {0, 0, 1}));
    // The engine's meshes turn cross(b - a, c - a) to the side they face.
    ASSERT_EQ(mesh.indices.size(), 3u);
    // The corners are fetched through the indices, so the test accepts any starting corner and
    // checks only the turning direction. Negating x alone would reverse it: in the order 0 1 2 the
    // edges are (-1,0,0) and (0,1,0), whose cross product is (0,0,-1), against the normal. The
    // loader has to reorder the indices as well.
    const Vec3 a = mesh.positions[mesh.indices[0]];
    const Vec3 b = mesh.positions[mesh.indices[1]];
    const Vec3 c = mesh.positions[mesh.indices[2]];
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), mesh.normals[0]), 0.0f);
    // Linear 0.214 is the screen's middle grey.
    ASSERT_EQ(mesh.colors.size(), 3u);
    // The middle value passes through the curve from linear to screen colour and gets a wider
    // tolerance; 0 and 1 are the curve's ends and map to themselves.
    EXPECT_NEAR(mesh.colors[0].r, 0.5f, 0.002f);
    EXPECT_NEAR(mesh.colors[1].r, 1.0f, 1e-5f);
    EXPECT_NEAR(mesh.colors[1].g, 0.0f, 1e-5f);
    EXPECT_NEAR(mesh.colors[2].b, 1.0f, 1e-5f);
    EXPECT_EQ(model.TriangleCount(), 1u);
    // Merged, the part's placement is folded into the points.
    EXPECT_TRUE(Near(model.Merged()->positions[1], {-3, 0, 0}));
}

TEST(ModelFileTest, WithoutColoursOrNormals_TakesTheMaterialColour_AndNormalsFromTheFace) {
    testing_support::TempFolder folder;
    Triangle triangle;
    // This is a reference into the JSON, so the erasures change the triangle itself. The accessors
    // and the buffer keep their colour and normal data; the primitive just stops naming them.
    auto& attributes = triangle.gltf["meshes"][0]["primitives"][0]["attributes"];
    attributes.erase("COLOR_0");
    attributes.erase("NORMAL");
    triangle.gltf["meshes"][0]["primitives"][0]["material"] = 0;
    triangle.gltf["materials"] = {{{"pbrMetallicRoughness", {{"baseColorFactor", {1, 0.214041, 0, 1}}}}}};
    triangle.Write(folder / "plain.gltf");

    const ModelLoad load = LoadModelFile(folder / "plain.gltf");
    ASSERT_TRUE(load.model) << load.error.message;
    const Mesh& mesh = *load.model->parts[0].mesh;
    // The face lies in the plane z = 0 and turns counter-clockwise seen from +Z, so its computed
    // normal is +Z, and mirroring x leaves that as it is.
    EXPECT_TRUE(Near(mesh.normals[0], {0, 0, 1}));
    // The base colour factor is linear, like vertex colours, and needs the same conversion: red
    // stays 1 and green 0.214041 becomes about 0.5. Checking the last vertex shows that the colour
    // is spread over the whole mesh.
    EXPECT_NEAR(mesh.colors[2].r, 1.0f, 1e-5f);
    EXPECT_NEAR(mesh.colors[2].g, 0.5f, 0.002f);
}

TEST(ModelFileTest, MirroringNode_StillFacesOutward_OnceMerged) {
    testing_support::TempFolder folder;
    Triangle triangle;
    // A scale with one negative axis turns the triangle inside out. All points have z = 0 and stay
    // put, but the normal flips to -Z, so merging has to reverse the index order for the two to
    // agree again.
    triangle.gltf["nodes"][0]["scale"] = {1, 1, -1};
    triangle.Write(folder / "mirrored.gltf");

    const ModelLoad load = LoadModelFile(folder / "mirrored.gltf");
    ASSERT_TRUE(load.model) << load.error.message;
    const std::shared_ptr<const Mesh> merged = load.model->Merged();
    ASSERT_EQ(merged->indices.size(), 3u);
    const Vec3 a = merged->positions[merged->indices[0]];
    const Vec3 b = merged->positions[merged->indices[1]];
    const Vec3 c = merged->positions[merged->indices[2]];
    EXPECT_TRUE(Near(merged->normals[0], {0, 0, -1}));
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), merged->normals[0]), 0.0f);
}

TEST(ModelFileTest, BufferBesideTheFile_IsRead) {
    testing_support::TempFolder folder;
    Triangle triangle;
    // The stream is a temporary and closes at the end of this statement, so the bytes are on disk
    // before the model is loaded.
    std::ofstream(folder / "triangle.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(triangle.buffer.data()),
               static_cast<std::streamsize>(triangle.buffer.size()));
    // Write dumps the JSON as it stands, so this address survives. A later SetFloat or SetIndex
    // would embed the buffer again and overwrite it.
    triangle.gltf["buffers"][0]["uri"] = "triangle.bin";
    triangle.Write(folder / "triangle.gltf");
    const ModelLoad load = LoadModelFile(folder / "triangle.gltf");
    ASSERT_TRUE(load.model) << load.error.message;
    EXPECT_EQ(load.model->TriangleCount(), 1u);
}

TEST(ModelFileTest, BufferOutsideTheModelsFolder_IsNotRead) {
    testing_support::TempFolder folder;
    Triangle triangle;
    std::ofstream(folder / "triangle.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(triangle.buffer.data()),
               static_cast<std::streamsize>(triangle.buffer.size()));
    // The buffer exists one level above the model, so a refusal cannot come from a missing file. A
    // missing side buffer is also reported as Unreadable, which is why the message is checked too.
    std::filesystem::create_directories(folder / "models");
    triangle.gltf["buffers"][0]["uri"] = "../triangle.bin";
    triangle.Write(folder / "models" / "triangle.gltf");
    const ModelLoad load = LoadModelFile(folder / "models" / "triangle.gltf");
    EXPECT_FALSE(load.model);
    EXPECT_EQ(load.error.kind, ModelErrorKind::Unreadable);
    EXPECT_NE(load.error.message.find("outside the model's folder"), std::string::npos) << load.error.message;
}

// One way to break the good triangle and the error kind expected for it. The name doubles as the
// test's name, so it must be unique once its punctuation is replaced.
struct Spoiled {
    const char* name;
    ModelErrorKind kind;
    std::function<void(Triangle&)> spoil;
};

class SpoiledFileTest : public ::testing::TestWithParam<Spoiled> {};

TEST_P(SpoiledFileTest, GivesNoModel_AndNamesTheFault) {
    testing_support::TempFolder folder;
    Triangle triangle;
    // The damage has to be done before Write, since the file is a dump of the JSON at that moment.
    // Each case starts from a fresh triangle, so faults never add up.
    GetParam().spoil(triangle);
    triangle.Write(folder / "model.gltf");

    const ModelLoad load = LoadModelFile(folder / "model.gltf");
    EXPECT_FALSE(load.model);
    EXPECT_EQ(load.error.kind, GetParam().kind)
        << ModelErrorKindName(load.error.kind) << ": " << load.error.message;
    EXPECT_NE(load.error.message.find("model.gltf"), std::string::npos) << load.error.message;
}

// Returns a reference, so that a case's changes land in the triangle's own JSON and not in a copy.
auto& Primitive(Triangle& t) {
    return t.gltf["meshes"][0]["primitives"][0];
}

// Each case leaves the rest of the file valid where it can, so that the wanted check is the one
// that fires. An offset of 12 makes the positions need 12 + 36 = 48 bytes of a 36-byte view.
// SetFloat(4) hits the first point's y. Index 3 is the first one too large for three vertices. The
// last case keeps the mesh in the file but leaves its node out of the scene.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpoiledFileTest,
    ::testing::Values(Spoiled{"not glTF", ModelErrorKind::Unreadable,
                              [](Triangle& t) {
                                  t.gltf = {{"hello", 1}};
                              }},
                      Spoiled{"missing side buffer", ModelErrorKind::Unreadable,
                              [](Triangle& t) { t.gltf["buffers"][0]["uri"] = "gone.bin"; }},
                      Spoiled{"points", ModelErrorKind::UnsupportedPrimitive,
                              [](Triangle& t) { Primitive(t)["mode"] = 0; }},
                      Spoiled{"triangle strip", ModelErrorKind::UnsupportedPrimitive,
                              [](Triangle& t) { Primitive(t)["mode"] = 5; }},
                      Spoiled{"no positions", ModelErrorKind::MissingAttribute,
                              [](Triangle& t) { Primitive(t)["attributes"].erase("POSITION"); }},
                      Spoiled{"accessor that is not there", ModelErrorKind::BadAccessor,
                              [](Triangle& t) { Primitive(t)["attributes"]["NORMAL"] = 9; }},
                      Spoiled{"positions past the buffer", ModelErrorKind::BadAccessor,
                              [](Triangle& t) { t.gltf["accessors"][0]["byteOffset"] = 12; }},
                      Spoiled{"positions as pairs", ModelErrorKind::BadAccessor,
                              [](Triangle& t) { t.gltf["accessors"][0]["type"] = "VEC2"; }},
                      Spoiled{"colours as bytes not normalised", ModelErrorKind::BadAccessor,
                              [](Triangle& t) {
                                  // Three colours of four bytes take 12 of the view's 36 bytes, so
                                  // the size is fine and only the absent normalized flag is left
                                  // to object to.
                                  t.gltf["accessors"][2]["componentType"] = 5121;
                                  t.gltf["accessors"][2]["type"] = "VEC4";
                              }},
                      Spoiled{"a position that is not a number", ModelErrorKind::BadAccessor,
                              [](Triangle& t) { t.SetFloat(4, std::nanf("")); }},
                      Spoiled{"an index past the vertices", ModelErrorKind::BadIndices,
                              [](Triangle& t) { t.SetIndex(2, 3); }},
                      Spoiled{"indices that are not whole triangles", ModelErrorKind::BadIndices,
                              [](Triangle& t) {
                                  // The fourth index is the padding zero that the fixture writes
                                  // after the real three. It is a valid vertex and 108 + 8 is
                                  // exactly the buffer's 116 bytes, so the only fault is that 4
                                  // does not divide by 3.
                                  t.gltf["accessors"][3]["count"] = 4;
                                  t.gltf["bufferViews"][3]["byteLength"] = 8;
                              }},
                      Spoiled{"a node that is its own child", ModelErrorKind::BadHierarchy,
                              [](Triangle& t) { t.gltf["nodes"][1]["children"] = {1}; }},
                      Spoiled{"a node naming a mesh that is not there", ModelErrorKind::BadHierarchy,
                              [](Triangle& t) { t.gltf["nodes"][0]["mesh"] = 4; }},
                      Spoiled{"nothing to draw", ModelErrorKind::NoMesh,
                              [](Triangle& t) { t.gltf["scenes"][0]["nodes"] = {1}; }}),
    [](const ::testing::TestParamInfo<Spoiled>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "not glTF"
        // becomes "not_glTF". The cast matters because std::isalnum is undefined for negative char
        // values.
        std::string name;
        for (const char* c = info.param.name; *c != 0; ++c) {
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

TEST(ModelFileTest, MissingOrHugeFile_GivesNoModel) {
    testing_support::TempFolder folder;
    EXPECT_EQ(LoadModelFile(folder / "none.gltf").error.kind, ModelErrorKind::MissingFile);
    std::ofstream(folder / "huge.gltf").put('{');
    // Stretching the one-byte file to one byte over the limit spares the test from writing that
    // much content itself.
    std::filesystem::resize_file(folder / "huge.gltf", MaxModelFileBytes + 1);
    EXPECT_EQ(LoadModelFile(folder / "huge.gltf").error.kind, ModelErrorKind::TooLarge);
}

}  // namespace
