#pragma once
// How the game's materials are drawn: its shader names and the material
// properties its scenes and components set, as the renderer's table.

#include "scene3d/MaterialKinds.h"

namespace content {

// Every material is lit, its colour "_Color" or else "_MainColor", its
// picture "_MainTex", its rim light "_MatCapPower" (the chests' pulse). A
// shader name with "Wave" or "Water" (either case) rolls, moved by "_Speed",
// "_Frequency" and "_Amplitude".
engine::MaterialKindTable GameMaterialKinds();

}  // namespace content
