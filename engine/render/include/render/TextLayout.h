#pragma once
// TextLayout: places the glyphs of a text in a box. Spans of one pixel size
// each follow one another; lines break at "\n" and, when wrapping, at the
// last space before a word that would cross the box's right edge (a word
// longer than the box stays whole and overflows it). Lines are as tall as
// their largest size; the block of lines and each line are aligned in the box
// by fractions (x: 0 left, 1 right; y: 0 lower, 1 upper). Text taller than
// the box overflows it. Pixels, y up.

#include <string>
#include <vector>

#include "math/Types.h"
#include "render/Font.h"

namespace engine {

struct TextSpan {
    std::u32string text;
    int pixelSize = 14;
};

struct PlacedGlyph {
    char32_t codepoint = 0;
    int pixelSize = 0;
    Vec2 pen{0, 0};  // on the baseline, where the glyph's origin goes
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // spaces and line breaks left out
    Rect bounds;                      // the lines' box: widest line by the lines' heights
    int lineCount = 0;
};

// Measuring rasterises the glyphs into the font's atlas, as drawing needs them.
TextLayout LayOutText(Font& font, const std::vector<TextSpan>& spans, const Rect& box, Vec2 alignment,
                      bool wrap = true);

}  // namespace engine
