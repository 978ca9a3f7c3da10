/*
 * Checks what images, texts, outlines and canvas groups work out for drawing: visible rectangles,
 * text runs, copy offsets and final colours. The tests set properties and read the derived result
 * directly, without stepping the engine, so a getter has to reflect the setters before it
 * immediately. The run parser is tested as a static function over a table, the rest on components
 * placed in the fixture's canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Outline.h"
#include "ui/Text.h"

namespace ui_test {
namespace {

using ElementsTest = UiFixture;

TEST_F(ElementsTest, FilledImage_ClampsItsAmountAndShowsThatPartFromItsOrigin) {
    Image& image = *AddImage(*canvasNode, "Bar", {0, 0, 200, 50}).GetComponent<Image>();
    // The amount is stored while the image is still simple and takes effect once the type is
    // Filled: 0.25 of 200 is 50 wide. Origin 1 measures from the far side, so x becomes 200 - 50 =
    // 150.
    image.SetFillAmount(0.25f);
    EXPECT_EQ(image.VisibleRect(), (Rect{0, 0, 200, 50})) << "a simple image shows all of itself";
    image.SetType(ImageType::Filled);
    EXPECT_EQ(image.VisibleRect(), (Rect{0, 0, 50, 50}));
    image.SetFillOrigin(1);
    EXPECT_EQ(image.VisibleRect(), (Rect{150, 0, 50, 50}));
    image.SetFillMethod(FillMethod::Vertical);
    image.SetFillOrigin(0);
    image.SetFillAmount(0.5f);
    EXPECT_EQ(image.VisibleRect(), (Rect{0, 0, 200, 25}));

    image.SetFillAmount(1.7f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
    image.SetFillAmount(-0.2f);
    EXPECT_EQ(image.FillAmount(), 0.0f);
    // NaN fails every ordered comparison, so a bare clamp can let it through; the amount must
    // still read 0.
    image.SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(image.FillAmount(), 0.0f);

    EXPECT_FALSE(image.HasPicture());
    image.SetPicture("UserConsent/GDPR/btn_gdpr_ok");
    EXPECT_TRUE(image.HasPicture());
}

struct RunsCase {
    const char* text;
    std::vector<TextRun> runs;
};

TEST(TextRunsTest, SizeTagsBecomeRuns_AndWhatDoesNotParseIsShownAsWritten) {
    // A closing tag returns to the enclosing size, so in the nested row d is back at 20 and e at
    // 14. Malformed tags, and a close without an open, stay as text, while an unclosed tag holds
    // to the end. Neighbouring text of equal size joins into one run, as with size 14, and empty
    // text gives no runs.
    const RunsCase cases[] = {
        {"plain", {{"plain", 14}}},
        {"Cheats\n<size=7>context: GameContext</size> ",
         {{"Cheats\n", 14}, {"context: GameContext", 7}, {" ", 14}}},
        {"a<size=20>b<size=7.5>c</size>d</size>e", {{"a", 14}, {"b", 20}, {"c", 7.5f}, {"d", 20}, {"e", 14}}},
        {"<size=abc>x</size>", {{"<size=abc>x</size>", 14}}},
        {"x</size>y", {{"x</size>y", 14}}},
        {"<size=10>never closed", {{"never closed", 10}}},
        {"<size=>x", {{"<size=>x", 14}}},
        {"<size=-3>x", {{"<size=-3>x", 14}}},
        {"<b>bold?</b> <size=14>same</size>", {{"<b>bold?</b> same", 14}}},
        {"", {}},
    };
    for (const RunsCase& c : cases) {
        EXPECT_EQ(Text::ParseRuns(c.text, 14), c.runs) << c.text;
    }
}

TEST_F(ElementsTest, Text_WithoutRichTextShowsTagsAsWritten) {
    Text& text = AddRect(*canvasNode, "Label", {0, 0, 10, 10}).AddComponent<Text>();
    text.SetText("a<size=7>b</size>");
    // The font size applies only outside size tags, so b keeps its 7.
    text.SetFontSize(30);
    EXPECT_EQ(text.Runs(), (std::vector<TextRun>{{"a", 30}, {"b", 7}}));
    EXPECT_EQ(text.PlainText(), "ab");
    text.SetRichText(false);
    EXPECT_EQ(text.Runs(), (std::vector<TextRun>{{"a<size=7>b</size>", 30}}));
}

TEST_F(ElementsTest, Outline_DrawsFourShiftedCopiesOnlyWhileEnabled) {
    Node& node = AddImage(*canvasNode, "Flag", {0, 0, 10, 10});
    Outline& outline = node.AddComponent<Outline>();
    outline.SetDistance({2, 3});
    EXPECT_EQ(outline.Offsets(), (std::vector<Vec2>{{2, 3}, {2, -3}, {-2, 3}, {-2, -3}}));
    outline.SetEnabled(false);
    EXPECT_FALSE(outline.IsShown());
    EXPECT_TRUE(outline.Offsets().empty());
    // The outline is enabled again first, so that the empty result can only come from the inactive
    // node.
    outline.SetEnabled(true);
    node.SetActive(false);
    EXPECT_TRUE(outline.Offsets().empty());
}

TEST_F(ElementsTest, DrawColor_MultipliesColourTintAndEveryGroupsOpacity) {
    Node& window = AddRect(*canvasNode, "Window", {0, 0, 100, 100});
    Node& panel = AddRect(window, "Panel", {0, 0, 100, 100});
    Image& image = *AddImage(panel, "Image", {0, 0, 10, 10}).GetComponent<Image>();
    image.SetColor({1, 0.5f, 1, 0.8f});
    auto& outer = window.AddComponent<CanvasGroup>();
    auto& inner = panel.AddComponent<CanvasGroup>();
    outer.SetAlpha(0.5f);
    inner.SetAlpha(0.5f);
    // Colour, tint and both groups multiply: red is 1 * 0.5, green 0.5 * 1, and alpha 0.8 * 1 *
    // 0.5 * 0.5 = 0.2.
    image.SetTint({0.5f, 1, 1, 1});
    const Color color = image.DrawColor();
    EXPECT_FLOAT_EQ(color.r, 0.5f);
    EXPECT_FLOAT_EQ(color.g, 0.5f);
    EXPECT_FLOAT_EQ(color.a, 0.2f);
    // This cuts off the outer group, leaving alpha at 0.8 * 0.5 = 0.4.
    inner.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(image.DrawColor().a, 0.4f);
    outer.SetAlpha(7);
    EXPECT_EQ(outer.Alpha(), 1.0f);

    const CanvasGroup::State state = CanvasGroup::Combined(image.GetNode());
    EXPECT_FLOAT_EQ(state.alpha, 0.5f);
    EXPECT_TRUE(state.interactable);
}

}  // namespace
}  // namespace ui_test
