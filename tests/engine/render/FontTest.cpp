/*
 * Runs the font and the text layout on a real typeface, first the metrics and the glyph atlas,
 * then the placing of lines in a box. Expected positions are computed from the font's own metrics
 * instead of fixed pixel numbers. Glyph calls change the font's atlas, its dirty region and its
 * generation, so each test gets a newly loaded font.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/Log.h"
#include "render/Font.h"
#include "render/TextLayout.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

class FontTest : public ::testing::Test {
  protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use font without
    // checking it.
    void SetUp() override {
        font = Font::Load(DefaultFontFile);
        ASSERT_NE(font, nullptr) << "DejaVu Sans comes with fonts-dejavu-core";
    }
    // The default alignment {0, 1} is the upper left, since y grows upward.
    TextLayout Lay(std::u32string text, int size, Rect box, Vec2 alignment = {0, 1}, bool wrap = true) {
        return LayOutText(*font, {TextSpan{std::move(text), size}}, box, alignment, wrap);
    }
    std::unique_ptr<Font> font;
};

TEST_F(FontTest, MissingOrBrokenFiles_AreLoggedAndRefused) {
    testing_support::TempFolder folder;
    std::ofstream(folder / "broken.ttf") << "not a font at all";
    CaptureLog log;
    EXPECT_EQ(Font::Load(folder / "none.ttf"), nullptr);
    EXPECT_EQ(Font::Load(folder / "broken.ttf"), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u);
}

TEST_F(FontTest, Metrics_ScaleWithSize) {
    EXPECT_NEAR(font->LineHeight(40), 2 * font->LineHeight(20), 0.01f);
    EXPECT_GT(font->Ascent(20), font->Descent(20));
    EXPECT_GT(font->Descent(20), 0);
    EXPECT_GE(font->LineHeight(20), font->Ascent(20) + font->Descent(20));
    EXPECT_EQ(Font::ClampSize(0), Font::MinSize);
    EXPECT_EQ(Font::ClampSize(1e9f), Font::MaxSize);
    // NaN compares false with everything, so it needs a defined result of its own: the smallest
    // size.
    EXPECT_EQ(Font::ClampSize(std::nanf("")), Font::MinSize);
    EXPECT_EQ(Font::ClampSize(13.6f), 14);
}

TEST_F(FontTest, Glyphs_AreRasterisedOnce_IntoTheAtlas) {
    // Empties the dirty region first, so that the next TakeDirty reports what the glyph 'A' alone
    // added.
    font->TakeDirty();
    const Glyph& a = font->GlyphFor(U'A', 32);
    EXPECT_GT(a.width, 10);
    EXPECT_GT(a.height, 10);
    EXPECT_GT(a.advance, 15);
    const AtlasRegion dirty = font->TakeDirty();
    EXPECT_LE(dirty.x, a.atlasX);
    EXPECT_LE(dirty.y, a.atlasY);
    EXPECT_GE(dirty.x + dirty.width, a.atlasX + a.width);
    int covered = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            // The atlas is one array in rows of AtlasSize, one element per pixel. The comparison
            // adds 1 for each pixel more than half covered.
            covered +=
                font->AtlasPixels()[static_cast<size_t>(a.atlasY + y) * Font::AtlasSize + a.atlasX + x] > 128;
        }
    }
    EXPECT_GT(covered, 40);

    // The second request must return the same entry and leave nothing dirty, which shows that no
    // pixels were written again.
    const Glyph& again = font->GlyphFor(U'A', 32);
    EXPECT_EQ(&again, &a);
    EXPECT_TRUE(font->TakeDirty().Empty());
    // A space has no pixels, yet it still moves the pen.
    const Glyph& space = font->GlyphFor(U' ', 32);
    EXPECT_EQ(space.width, 0);
    EXPECT_GT(space.advance, 5);
}

TEST_F(FontTest, AFullAtlas_StartsAgain_WithANewGeneration) {
    const uint64_t first = font->Generation();
    // Each new character at size 120 takes more room until the atlas starts over. The limit of
    // 4000 ends the loop if that never happens, and the next check then fails.
    for (char32_t c = U'A'; font->Generation() == first && c < U'A' + 4000; ++c) {
        font->GlyphFor(c, 120);
    }
    EXPECT_GT(font->Generation(), first);
    const AtlasRegion dirty = font->TakeDirty();
    // Starting over marks the full width dirty, because a copy of the old atlas is out of date
    // everywhere.
    EXPECT_EQ(dirty.width, Font::AtlasSize);
    const Glyph& fresh = font->GlyphFor(U'Q', 40);
    EXPECT_GT(fresh.width, 0);
}

TEST_F(FontTest, Layout_AlignsLinesInTheBox) {
    struct Case {
        Vec2 alignment;
        float expectedLeft;  // fraction of the free width left of the line
    };
    const Rect box{100, 0, 300, 200};
    const float width = Lay(U"Galleon", 20, box).bounds.width;
    ASSERT_GT(width, 40);
    for (const Case& c : {Case{{0, 1}, 0}, Case{{0.5f, 0.5f}, 0.5f}, Case{{1, 0}, 1}}) {
        const TextLayout layout = Lay(U"Galleon", 20, box, c.alignment);
        EXPECT_NEAR(layout.bounds.x, box.x + (box.width - width) * c.expectedLeft, 0.01f);
        EXPECT_NEAR(layout.bounds.y, box.y + (box.height - layout.bounds.height) * c.alignment.y, 0.01f);
        ASSERT_EQ(layout.glyphs.size(), 7u);
        EXPECT_NEAR(layout.glyphs.front().pen.x, layout.bounds.x, 0.01f);
    }
    // Trailing spaces take no room at the right edge.
    EXPECT_NEAR(Lay(U"Galleon   ", 20, box, {1, 1}).bounds.xMax(), box.xMax(), 0.01f);
}

TEST_F(FontTest, Layout_BreaksAtNewlinesAndBeforeWordsThatWouldCrossTheEdge) {
    const float lineHeight = font->LineHeight(20);
    TextLayout layout = Lay(U"one\ntwo", 20, {0, 0, 500, 100});
    EXPECT_EQ(layout.lineCount, 2);
    ASSERT_EQ(layout.glyphs.size(), 6u);
    // The newline makes no glyph, so glyph 3 is the 't' of "two". Its baseline is lower, which
    // makes the difference positive.
    EXPECT_NEAR(layout.glyphs[0].pen.y - layout.glyphs[3].pen.y, lineHeight, 0.01f);
    EXPECT_EQ(layout.glyphs[3].pen.x, 0);

    const float oneTwo = Lay(U"one two", 20, {0, 0, 500, 100}).bounds.width;
    // One pixel more than "one two" needs, so the first two words fit and the third does not.
    layout = Lay(U"one two three", 20, {0, 0, oneTwo + 1, 100});
    EXPECT_EQ(layout.lineCount, 2);
    // Spaces make no glyphs either: "one" takes 0 to 2, "two" 3 to 5, and "three" begins at 6.
    EXPECT_EQ(layout.glyphs[6].codepoint, U't');
    EXPECT_EQ(layout.glyphs[6].pen.x, 0) << "\"three\" starts the second line";
    EXPECT_LE(layout.bounds.width, oneTwo + 1);

    EXPECT_EQ(Lay(U"one two three", 20, {0, 0, 10, 100}, {0, 1}, false).lineCount, 1) << "no wrapping asked";
    layout = Lay(U"Unbreakable", 20, {0, 0, 10, 100});
    EXPECT_EQ(layout.lineCount, 1) << "a word longer than the box stays whole";
    EXPECT_EQ(Lay(U"", 20, {0, 0, 10, 100}).glyphs.size(), 0u);
}

TEST_F(FontTest, Layout_LinesAreAsTallAsTheirLargestSize) {
    // The first line mixes sizes 20 and 40 and the second has only 20, so the heights must add up
    // to one line of each.
    const TextLayout layout = LayOutText(
        *font, {TextSpan{U"a", 20}, TextSpan{U"b", 40}, TextSpan{U"\nc", 20}}, {0, 0, 500, 500}, {0, 1});
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.glyphs[0].pen.y, layout.glyphs[1].pen.y) << "one baseline per line";
    EXPECT_EQ(layout.glyphs[1].pixelSize, 40);
    EXPECT_NEAR(layout.bounds.height, font->LineHeight(40) + font->LineHeight(20), 0.01f);
    // Counted down from the top of the box at 500: half of the line's spare height, then the
    // ascent of the larger size.
    EXPECT_NEAR(layout.glyphs[0].pen.y,
                500 - font->Ascent(40) - (font->LineHeight(40) - font->Ascent(40) - font->Descent(40)) / 2,
                0.01f);
}

}  // namespace
