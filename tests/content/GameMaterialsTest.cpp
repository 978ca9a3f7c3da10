// The game's materials as its scenes and components set them, shaded
// through the table the game installs.

#include <gtest/gtest.h>

#include "content/Game.h"
#include "scene3d/Material.h"
#include "scene3d/MaterialKinds.h"
#include "support/TestEngine.h"

namespace {

using engine::Color;
using engine::Material;
using engine::MaterialKinds;
using engine::Shading;

// Looks up each material's kind by its shader name, then lets that kind turn the material's named
// properties into shading values.
TEST(GameMaterialsTest, TheGamesPropertyNames_FeedTheShading_WaveShadersRoll) {
    testing_support::TestEngine engine;
    content::InstallGame(*engine);
    const MaterialKinds& kinds = engine->Extension<MaterialKinds>();

    // Two clearly different colours, so the result shows which property was read. The chest sets
    // _MainColor alone and yields cover; the hull sets both and yields paint.
    const Color cover{1, 1, 1, 0.5f}, paint{0.2f, 0.4f, 0.6f, 1};
    Material chest("Chest", "Custom/MatCap");
    chest.SetColor("_MainColor", cover);
    chest.SetFloat("_MatCapPower", 0.35f);
    chest.SetTexture("_MainTex", "Pictures/Chest");
    Material painted("Hull", "Standard");
    painted.SetColor("_MainColor", cover);
    painted.SetColor("_Color", paint);
    Material sea("Sea", "Custom/Wave");
    sea.SetFloat("_Speed", 1.5f);
    sea.SetFloat("_Frequency", 0.302f);
    sea.SetFloat("_Amplitude", 0.46f);

    const engine::MaterialKind& chestKind = kinds.At(kinds.Find(chest.Shader()));
    EXPECT_EQ(chestKind.shading, Shading::Lit);
    EXPECT_EQ(chestKind.Read(chest).baseColor, cover);
    // Exact comparison works because the value is passed through unchanged, with no arithmetic on
    // it.
    EXPECT_EQ(chestKind.Read(chest).rimPower, 0.35f);
    EXPECT_EQ(chestKind.TexturePicture(chest), "Pictures/Chest");

    EXPECT_EQ(kinds.At(kinds.Find(painted.Shader())).Read(painted).baseColor, paint) << "_Color comes first";

    // These are looked up by name alone; no material is needed to learn the shading.
    for (const char* shader : {"Custom/Wave", "Water", "Shader Graphs/water"}) {
        EXPECT_EQ(kinds.At(kinds.Find(shader)).shading, Shading::Rolling) << shader;
    }
    // The three inputs differ from each other, so a swapped speed, frequency or amplitude would
    // fail.
    const engine::ShadingValues rolled = kinds.At(kinds.Find(sea.Shader())).Read(sea);
    EXPECT_EQ(rolled.rollSpeed, 1.5f);
    EXPECT_EQ(rolled.rollFrequency, 0.302f);
    EXPECT_EQ(rolled.rollAmplitude, 0.46f);
}

}  // namespace
