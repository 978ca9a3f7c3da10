/*
 * Builds the material table by value: a lit fallback, and a sea kind that extends it and is chosen
 * by parts of the shader name.
 */
#include "content/GameMaterials.h"

namespace content {

engine::MaterialKindTable GameMaterialKinds() {
    using engine::ShadingInput;
    engine::MaterialKindTable table;
    table.fallback.name = "lit";
    // BaseColor is listed twice on purpose, with "_Color" ahead of "_MainColor"; keep that order.
    table.fallback.bindings = {
        {ShadingInput::BaseColor, "_Color"},
        {ShadingInput::BaseColor, "_MainColor"},
        {ShadingInput::Texture, "_MainTex"},
        {ShadingInput::RimPower, "_MatCapPower"},
    };
    // Copied after the fallback's bindings are filled, so the sea holds those four and adds three
    // of its own, seven in all.
    engine::MaterialKind sea = table.fallback;
    sea.name = "sea";
    sea.shaderNameParts = {"Wave", "Water", "wave", "water"};
    sea.shading = engine::Shading::Rolling;
    sea.bindings.insert(sea.bindings.end(), {
                                                {ShadingInput::RollSpeed, "_Speed"},
                                                {ShadingInput::RollFrequency, "_Frequency"},
                                                {ShadingInput::RollAmplitude, "_Amplitude"},
                                            });
    table.kinds.push_back(std::move(sea));
    return table;
}

}  // namespace content
