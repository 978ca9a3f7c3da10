#pragma once
// Lettering: a line of text as a Shape, so titles get outlines and shadows
// like any other shape. The glyphs come from the engine's font (stb_truetype
// coverage); distances beyond the glyph edges are found from that coverage
// up to a reach, past which the shape reads as far away.

#include <string_view>

#include "painter/Shape.h"
#include "render/Font.h"

namespace painter {

// The text at size pixels per em, its inked box centred on centre; reach is
// how far outside the glyphs distances stay true (the widest outline or
// shadow the caller means to draw).
Shape Lettering(engine::Font& font, std::string_view text, int size, Vec2 centre, float reach);

}  // namespace painter
