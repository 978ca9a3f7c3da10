/*
 * Checks the data that drawing reads: materials, meshes and the renderers that hold them.
 * Materials are sets of named properties, reached by string or by a key made from the string, with
 * a revision that moves when a texture is set. Meshes are tested for size, counts and winding
 * across the primitives. Renderers then show that a material is shared by pointer, so a change
 * made through one is seen by another, while a clone stands apart.
 */
#include <gtest/gtest.h>

#include "../math/MathExpect.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "scene3d/Material.h"
#include "scene3d/Mesh.h"
#include "scene3d/Renderer.h"
#include "support/TestEngine.h"

using namespace engine;
using math_test::Near;

namespace {

TEST(MaterialTest, NamedPropertiesWithZeroDefaultsAndIndependentClones) {
    auto material = Material::Make("Chest", "MatCap");
    EXPECT_EQ(material->Name(), "Chest");
    EXPECT_EQ(material->Shader(), "MatCap");
    EXPECT_FALSE(material->HasColor("_MainColor"));
    // Reading a property that was never set gives a zero value and is no error; only HasColor
    // tells missing from zero.
    EXPECT_EQ(material->GetColor("_MainColor"), Color::Clear());
    EXPECT_EQ(material->GetFloat("_MatCapPower"), 0.0f);
    EXPECT_EQ(material->GetTexture("_MainTex"), "");
    material->SetColor("_MainColor", Color{1, 0.5f, 0.25f, 1});
    material->SetFloat("_MatCapPower", 0.7f);
    // Setting a name again overwrites it, which is why one float is counted below.
    material->SetFloat("_MatCapPower", 0.2f);
    material->SetTexture("_MainTex", "Flags/flag_2");
    EXPECT_TRUE(material->HasColor("_MainColor"));
    EXPECT_EQ(material->GetColor("_MainColor"), (Color{1, 0.5f, 0.25f, 1}));
    EXPECT_EQ(material->GetFloat("_MatCapPower"), 0.2f);
    EXPECT_EQ(material->GetTexture("_MainTex"), "Flags/flag_2");
    EXPECT_EQ(material->Floats().size(), 1u);

    auto copy = material->Clone();
    // Changing the copy must leave the source at 0.2, while the texture shows that the other
    // properties came along.
    copy->SetFloat("_MatCapPower", 0.9f);
    EXPECT_EQ(material->GetFloat("_MatCapPower"), 0.2f);
    EXPECT_EQ(copy->GetFloat("_MatCapPower"), 0.9f);
    EXPECT_EQ(copy->GetTexture("_MainTex"), "Flags/flag_2");
}

TEST(MaterialTest, KeysReadWhatNamesSet_AndTextureRevisionFollowsTexturesOnly) {
    // A key made by the compiler has to equal one made from a string while running, as the
    // properties are set by name below.
    constexpr PropertyKey speed{"_Speed"};  // made at compile time
    auto material = Material::Make();
    material->SetFloat("_Speed", 1.5f);
    material->SetColor("_Color", Color{0, 1, 0, 1});
    material->SetColor("_Speed", Color{1, 0, 0, 1});  // another kind, its own property
    EXPECT_TRUE(material->HasFloat(speed));
    EXPECT_EQ(material->GetFloat(speed), 1.5f);
    EXPECT_EQ(material->GetColor(speed), (Color{1, 0, 0, 1}));
    // The name is joined at run time, so the key can match by its characters only, not by the
    // address of a literal.
    EXPECT_EQ(material->GetColor(PropertyKey(std::string("_Co") + "lor")), (Color{0, 1, 0, 1}));
    EXPECT_FALSE(material->HasFloat(PropertyKey("_speed"))) << "names are case-sensitive";
    EXPECT_NE(PropertyKey("_Color"), PropertyKey("_MainColor"));

    // Compared only with other readings, as the number itself means nothing; setting floats and
    // colours must leave it alone.
    const uint32_t first = material->TextureRevision();
    material->SetFloat("_Speed", 2);
    material->SetColor("_Color", Color::White());
    EXPECT_EQ(material->TextureRevision(), first);
    material->SetTexture("_MainTex", "Flags/flag_1");
    const uint32_t second = material->TextureRevision();
    material->SetColor("_Color", Color::Black());
    EXPECT_EQ(material->TextureRevision(), second);
    EXPECT_NE(second, first);
    EXPECT_EQ(material->GetTexture(PropertyKey("_MainTex")), "Flags/flag_1");
}

// Extents are half sizes, so 0.5 on each axis is a shape one unit across.
struct PrimitiveCase {
    MeshKind kind;
    Vec3 extents;
    size_t triangles;
};

class Primitives : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(Primitives, HaveTheUnitSizeAndFaceOutward) {
    const PrimitiveCase& c = GetParam();
    const auto mesh = Mesh::Primitive(c.kind);
    EXPECT_EQ(mesh->kind, c.kind);
    EXPECT_EQ(mesh->TriangleCount(), c.triangles);
    const Bounds bounds = mesh->ComputeBounds();
    EXPECT_TRUE(Near(bounds.center, Vec3(0), 1e-5f));
    EXPECT_TRUE(Near(bounds.extents, c.extents, 1e-5f));
    // Normals and uvs run parallel to the positions, one for each vertex.
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    // Clockwise seen from outside: in this left-handed frame the cross product
    // of the edges points out of the shape (up for the plane).
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        const Vec3& a = mesh->positions[mesh->indices[i]];
        const Vec3& b = mesh->positions[mesh->indices[i + 1]];
        const Vec3& d = mesh->positions[mesh->indices[i + 2]];
        const Vec3 facing = glm::cross(b - a, d - a);
        // The mean of the corners points away from the origin, which serves as outward for a
        // convex shape centred there. The plane passes through the origin, where that mean has no
        // height, so up is used.
        const Vec3 outward = c.kind == MeshKind::Plane ? Vec3(0, 1, 0) : (a + b + d) / 3.0f;
        // The product must be above zero, so a triangle with no area fails as well as one wound
        // the wrong way.
        ASSERT_GT(glm::dot(facing, outward), 0.0f) << "triangle " << i / 3;
    }
}

// The sphere comes to 24 * 2 * 15 = 720 triangles and the cylinder to 24 * 4 = 96. A change to how
// finely a primitive is divided has to be matched here.
INSTANTIATE_TEST_SUITE_P(Kinds, Primitives,
                         ::testing::Values(PrimitiveCase{MeshKind::Cube, Vec3(0.5f), 12},
                                           PrimitiveCase{MeshKind::Plane, {5, 0, 5}, 200},
                                           PrimitiveCase{MeshKind::Sphere, Vec3(0.5f), size_t{24} * 2 * 15},
                                           PrimitiveCase{
                                               MeshKind::Cylinder, {0.5f, 1, 0.5f}, size_t{24} * 4}));

TEST(MeshTest, BuiltMeshKeepsWhatTheCallerFilledIn) {
    // Normals and uvs are left empty: counting and bounds need just positions and indices. The
    // corners span x 0 to 4 and y 0 to 2, so the centre is (2, 1, 0).
    Mesh mesh;
    mesh.positions = {{0, 0, 0}, {0, 2, 0}, {4, 0, 0}};
    mesh.indices = {0, 1, 2};
    EXPECT_EQ(mesh.kind, MeshKind::Built);
    EXPECT_EQ(mesh.TriangleCount(), 1u);
    EXPECT_TRUE(Near(mesh.ComputeBounds().center, {2, 1, 0}));
    // With no positions there is nothing to measure, and the bounds come out as zero.
    EXPECT_TRUE(Near(Mesh().ComputeBounds().extents, Vec3(0)));
    // Asking for the kind that has no ready shape gives an empty mesh, not a null pointer.
    EXPECT_EQ(Mesh::Primitive(MeshKind::Built)->TriangleCount(), 0u);
}

TEST(RendererTest, RenderersShareTheirMaterialAndKeepDrawingData) {
    testing_support::TestEngine engine;
    auto shared = Material::Make("Cap");
    MeshRenderer* first = nullptr;
    MeshRenderer* second = nullptr;
    SpriteRenderer* sprite = nullptr;
    engine.LoadScene([&](Scene& scene) {
        first = &scene.CreateRoot("A").AddComponent<MeshRenderer>(MeshKind::Cube, shared);
        second = &scene.CreateRoot("B").AddComponent<MeshRenderer>(MeshKind::Sphere, shared);
        sprite = &scene.CreateRoot("C").AddComponent<SpriteRenderer>("Emoji/happy");
    });
    // Written through the first renderer and read through the second, which works only while both
    // hold the same material.
    first->GetMaterial()->SetColor("_MainColor", Color{1, 1, 1, 0});
    EXPECT_EQ(second->GetMaterial()->GetColor("_MainColor").a, 0.0f);
    EXPECT_EQ(first->GetMesh()->kind, MeshKind::Cube);
    EXPECT_EQ(second->SharedMaterial(), shared);
    auto own = Material::Make("Own");
    // GetMaterial answers with the first of the list, so the order given here matters.
    second->SetMaterials({own, shared});
    EXPECT_EQ(second->GetMaterial(), own.get());
    EXPECT_EQ(second->Materials().size(), 2u);
    second->SetMaterial(shared);
    EXPECT_EQ(second->GetMaterial(), shared.get());
    // A renderer without materials answers null, so callers have to check.
    EXPECT_EQ(MeshRenderer().GetMaterial(), nullptr);

    EXPECT_EQ(sprite->Picture(), "Emoji/happy");
    EXPECT_EQ(sprite->GetColor(), Color::White());
    sprite->SetPicture("Emoji/angry");
    sprite->SetColor({1, 0, 0, 1});
    sprite->SetSortingOrder(3);
    sprite->SetFlipX(true);
    EXPECT_EQ(sprite->Picture(), "Emoji/angry");
    EXPECT_EQ(sprite->SortingOrder(), 3);
    EXPECT_TRUE(sprite->FlipX());
}

}  // namespace
