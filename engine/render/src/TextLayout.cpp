/*
 * Turns styled text spans into glyph positions inside a box, in a space where y grows upwards. The
 * spans are flattened into one list of characters, a single pass gives each a pen position on its
 * line and wraps at spaces, then line heights are summed so the whole block can be aligned. Glyphs
 * come out only at the end, because a baseline depends on the tallest size in its line and on the
 * height of all lines.
 */
#include "render/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

struct Character {
    char32_t code;
    int size;
    float x = 0;  // pen position along its line
};

struct Line {
    size_t first = 0;  // characters [first, end)
    size_t end = 0;
    float width = 0;
    int sizeForEmpty = 0;  // an empty line keeps the size it was typed at
};

// Only these two give a place to wrap, and they yield no glyph; a no-break space counts as part of
// a word.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

}  // namespace

TextLayout LayOutText(Font& font, const std::vector<TextSpan>& spans, const Rect& box, Vec2 alignment,
                      bool wrap) {
    std::vector<Character> chars;
    int lastSize = spans.empty() ? 14 : Font::ClampSize(static_cast<float>(spans.front().pixelSize));
    for (const TextSpan& span : spans) {
        const int size = Font::ClampSize(static_cast<float>(span.pixelSize));
        for (char32_t c : span.text) {
            if (c == U'\r') {
                continue;
            }
            chars.push_back({c, size});
        }
        lastSize = size;
    }

    // Break into lines, giving each character its pen position on its line.
    std::vector<Line> lines;
    Line line;
    line.sizeForEmpty =
        spans.empty() ? lastSize : Font::ClampSize(static_cast<float>(spans.front().pixelSize));
    float pen = 0;
    size_t breakAt = SIZE_MAX;  // index of the first character after the last space run
    // Trailing spaces do not widen a line, so right-aligned or centred text lines up by its last
    // visible character.
    auto finish = [&](size_t end) {
        line.end = end;
        float width = 0;
        for (size_t i = line.first; i < end; ++i) {
            if (!IsSpace(chars[i].code)) {
                width = std::max(width, chars[i].x + font.GlyphFor(chars[i].code, chars[i].size).advance);
            }
        }
        line.width = width;
        lines.push_back(line);
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        Character& c = chars[i];
        if (c.code == U'\n') {
            finish(i);
            line = Line{};
            line.first = i + 1;
            line.sizeForEmpty = c.size;
            pen = 0;
            breakAt = SIZE_MAX;
            continue;
        }
        // The first character of a line has no left neighbour to kern against, so it starts at pen
        // 0.
        if (i > line.first && chars[i - 1].code != U'\n') {
            pen += font.Kerning(chars[i - 1].code, c.code, c.size);
        }
        c.x = pen;
        const float advance = font.GlyphFor(c.code, c.size).advance;
        // A word wider than the box is never split: without a space earlier on its line there is
        // nowhere to break, and it runs past the edge.
        if (wrap && !IsSpace(c.code) && breakAt != SIZE_MAX && breakAt > line.first &&
            pen + advance > box.width) {
            // Move the word that started at breakAt to a new line.
            finish(breakAt);
            line = Line{};
            line.first = breakAt;
            line.sizeForEmpty = chars[breakAt].size;
            // With a box 50 wide and advances of 12, the d of "ab cd" would end at 60, so c moves
            // from 36 to 0 and d from 48 to 12.
            const float shift = chars[breakAt].x;
            for (size_t j = breakAt; j <= i; ++j) {
                chars[j].x -= shift;
            }
            pen -= shift;
            breakAt = SIZE_MAX;
        }
        pen += advance;
        if (IsSpace(c.code)) {
            breakAt = i + 1;  // a wrapped line starts after the spaces
        }
    }
    // Runs even for no text, so there is at least one line and the bounds get a height.
    finish(chars.size());

    TextLayout layout;
    layout.lineCount = static_cast<int>(lines.size());
    struct Metrics {
        float ascent = 0, descent = 0, height = 0;
    };
    std::vector<Metrics> metrics(lines.size());
    float blockHeight = 0;
    float widest = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        Metrics& m = metrics[l];
        auto take = [&](int size) {
            m.ascent = std::max(m.ascent, font.Ascent(size));
            m.descent = std::max(m.descent, font.Descent(size));
            m.height = std::max(m.height, font.LineHeight(size));
        };
        if (lines[l].first == lines[l].end) {
            take(lines[l].sizeForEmpty);
        }
        // Spaces count here too, so a large space makes its line taller.
        for (size_t i = lines[l].first; i < lines[l].end; ++i) {
            take(chars[i].size);
        }
        blockHeight += m.height;
        widest = std::max(widest, lines[l].width);
    }

    // Alignment 1 puts the block at the top and 0 at the bottom; a block of 40 in a box of 100 at
    // 0.5 starts 30 below the top.
    const float blockTop = box.yMax() - (box.height - blockHeight) * (1.0f - alignment.y);
    float top = blockTop;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Metrics& m = metrics[l];
        // Spare line height is split evenly above and below: height 20, ascent 12 and descent 4
        // leave a gap of 2, so the baseline is 14 below the top.
        const float gap = (m.height - m.ascent - m.descent) * 0.5f;
        const float baseline = top - gap - m.ascent;
        const float left = box.xMin() + (box.width - lines[l].width) * alignment.x;
        for (size_t i = lines[l].first; i < lines[l].end; ++i) {
            if (!IsSpace(chars[i].code)) {
                layout.glyphs.push_back({chars[i].code, chars[i].size, {left + chars[i].x, baseline}});
            }
        }
        top -= m.height;
    }
    const float blockLeft = box.xMin() + (box.width - widest) * alignment.x;
    layout.bounds = {blockLeft, blockTop - blockHeight, widest, blockHeight};
    return layout;
}

}  // namespace engine
