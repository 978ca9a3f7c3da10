/*
 * Checks how a shader name picks a material kind and how that kind turns a material's named
 * properties into shading values. A small table is installed in the engine, then names are looked
 * up and the kind found is read back by index. Reading needs no engine: a kind walks its bindings
 * in order for each input and takes the first property the material holds, so both tests depend on
 * the order within the table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene3d/Material.h"
#include "scene3d/MaterialKinds.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Built to have conflicts: "Sway" is a part of both kinds, and RimPower and Texture are each bound
// twice, so the results show which entry wins.
MaterialKindTable TwoKinds() {
    MaterialKindTable table;
    table.fallback.name = "plain";
    table.fallback.bindings = {{ShadingInput::RimPower, "glow"}};
    MaterialKind swell{"swell", {"Swell", "Sway"}, Shading::Rolling, {}};
    swell.bindings = {
        {ShadingInput::RollSpeed, "pace"},       {ShadingInput::RollFrequency, "density"},
        {ShadingInput::RollAmplitude, "height"}, {ShadingInput::RimPower, "glow"},
        {ShadingInput::RimPower, "shine"},       {ShadingInput::Texture, "skin"},
        {ShadingInput::Texture, "picture"},
    };
    table.kinds = {swell, MaterialKind{"sway", {"Sway"}, Shading::Lit, {}}};
    return table;
}

TEST(MaterialKindsTest, ShaderNames_FindTheFirstKindWithAPartOfThem_ElseTheFallback) {
    testing_support::TestEngine engine;
    MaterialKinds& kinds = engine->Extension<MaterialKinds>();
    EXPECT_EQ(kinds.Find("Swell"), MaterialKinds::Fallback) << "nothing installed yet";
    const uint32_t empty = kinds.Revision();
    kinds.Install(TwoKinds());
    EXPECT_NE(kinds.Revision(), empty);
    struct Case {
        const char* shader;
        const char* kind;
    };
    // "Shaders/Sway Lit" fits both kinds and goes to swell, which stands first. Lower-case "swell"
    // fits neither, as the match minds case, and an empty name contains no part.
    for (const Case c : {Case{"Swell", "swell"},
                         {"Shaders/Sway Lit", "swell"},
                         {"swell", "plain"},
                         {"Standard", "plain"},
                         {"", "plain"}}) {
        EXPECT_EQ(kinds.At(kinds.Find(c.shader)).name, c.kind) << c.shader;
    }
}

TEST(MaterialKindsTest, EachInput_ReadsItsFirstBoundPropertyTheMaterialHas_ElseItsDefault) {
    // Taken by value, because the table is a temporary that is gone after this line.
    const MaterialKind swell = TwoKinds().kinds[0];
    Material bare;
    const ShadingValues none = swell.Read(bare);
    EXPECT_EQ(none.baseColor, Color::White());
    EXPECT_EQ(none.rimPower, 0.0f);
    EXPECT_EQ(none.rollAmplitude, 0.0f);
    EXPECT_EQ(swell.TexturePicture(bare), "");

    Material full;
    full.SetFloat("pace", 1);
    full.SetFloat("density", 2);
    full.SetFloat("height", 3);
    full.SetFloat("shine", 5);
    full.SetFloat("glow", 4);  // set after "shine", yet bound before it
    full.SetTexture("picture", "Pictures/B");
    full.SetTexture("skin", "Pictures/A");
    full.SetColor("tint", {1, 0, 0, 1});  // bound to nothing
    const ShadingValues read = swell.Read(full);
    EXPECT_EQ(read.rollSpeed, 1.0f);
    EXPECT_EQ(read.rollFrequency, 2.0f);
    EXPECT_EQ(read.rollAmplitude, 3.0f);
    EXPECT_EQ(read.rimPower, 4.0f);
    EXPECT_EQ(read.baseColor, Color::White());
    EXPECT_EQ(swell.TexturePicture(full), "Pictures/A");

    Material second;
    second.SetFloat("shine", 5);
    // The name "glow" is present, but as a colour, so the float lookup passes on to "shine" and
    // gives 5.
    second.SetColor("glow", {0, 1, 0, 1});  // a colour, not the float bound
    second.SetTexture("picture", "Pictures/B");
    EXPECT_EQ(swell.Read(second).rimPower, 5.0f);
    EXPECT_EQ(swell.TexturePicture(second), "Pictures/B");
}

}  // namespace
