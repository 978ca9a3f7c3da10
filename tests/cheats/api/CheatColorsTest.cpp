/*
 * Checks how colour texts become colour values and how cheat colour schemes turn those values into
 * a primary and secondary pair. The same parser rules show up twice: first directly, as a value or
 * nullopt, then through a scheme built from two texts, where a failed text leaves a clear colour
 * and a warning. The last test goes from a scheme to its settings and compares the outcome with a
 * fixed pair or with nothing. Log output counts as part of the result, so the scheme tests capture
 * it and compare it as well.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cheats/api/CheatColorScheme.h"
#include "cheats/api/CheatColors.h"
#include "cheats/api/HtmlColor.h"
#include "core/Log.h"

using namespace cheats;

namespace {

// Parsed channels are fractions of 255, so 128 gives 128/255, about 0.502, and not 0.5.
constexpr float Byte(int value) {
    return static_cast<float>(value) / 255.0f;
}

TEST(HtmlColor, ParsesHexFormsAndColourNames) {
    // In the short forms each digit is doubled: "#F80" reads as FF, 88, 00, hence Byte(0x88). A
    // fourth channel is alpha, which is 1 when left out. Names match in any case shown here, but
    // hex digits without "#" and a five-digit text give nullopt.
    const std::vector<std::pair<std::string, std::optional<engine::Color>>> cases = {
        {"#FF8000", engine::Color{1, Byte(128), 0, 1}},
        {"#ff800080", engine::Color{1, Byte(128), 0, Byte(128)}},
        {"#F80", engine::Color{1, Byte(0x88), 0, 1}},
        {"#F808", engine::Color{1, Byte(0x88), 0, Byte(0x88)}},
        {"red", engine::Color{1, 0, 0, 1}},
        {"Grey", engine::Color{Byte(128), Byte(128), Byte(128), 1}},
        {"LIGHTBLUE", engine::Color{Byte(0xad), Byte(0xd8), Byte(0xe6), 1}},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"FF0000", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
        {"darkred", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseHtmlColor(text), expected);
    }
}

TEST(CheatColorScheme, CustomTextsParseAndEachUnparsableOneWarnsWithTheColourItLeft) {
    engine::CaptureLog log;
    CheatColorScheme good("#FF0000", "white");
    EXPECT_EQ(good.Scheme, CheatColorSchemes::Custom);
    ASSERT_TRUE(good.Settings.has_value());
    EXPECT_EQ(good.Settings->PrimaryColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(good.Settings->SecondaryColor, (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(log.Lines().empty());

    // One bad text does not spoil the other: the primary stays green. The warning prints the clear
    // colour that was left behind, not the text "nope".
    CheatColorScheme half("#00FF00", "nope");
    EXPECT_EQ(half.Scheme, CheatColorSchemes::Custom);
    EXPECT_EQ(half.Settings->PrimaryColor, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(half.Settings->SecondaryColor, engine::Color::Clear());
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"Couldn't parse cheat color RGBA(0.000, 0.000, 0.000, 0.000)"});

    // Drops the warning from the scheme above, so the two counted next both come from the
    // seven-digit and the two-digit text.
    log.Clear();
    CheatColorScheme none("#1234567", "#12");
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 2u);
}

TEST(CheatColorScheme, ResolvesNamedSchemesToTheirFixedColours) {
    struct Case {
        std::optional<CheatColorScheme> scheme;
        std::optional<CheatColorSchemeSettings> expected;
        std::string warning;
    };
    const CheatColorSchemeSettings custom{{0.1f, 0.2f, 0.3f, 1}, {0.4f, 0.5f, 0.6f, 1}};
    // Built from the enum value alone, this scheme has no settings until the next line fills them
    // in. The table also holds a Custom scheme left without them, which resolves to nothing and
    // logs no warning.
    CheatColorScheme withSettings(CheatColorSchemes::Custom);
    withSettings.Settings = custom;
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, ""},
        {CheatColorScheme(CheatColorSchemes::RedAndWhite),
         CheatColorSchemeSettings{CheatColors::Red, CheatColors::White}, ""},
        {CheatColorScheme(CheatColorSchemes::BlueAndWhite),
         CheatColorSchemeSettings{CheatColors::Blue, CheatColors::White}, ""},
        // Green pairs with the dark grey, not with white.
        {CheatColorScheme(CheatColorSchemes::GreenAndWhite),
         CheatColorSchemeSettings{{0.2f, 0.95f, 0.52f, 1}, {0.196f, 0.196f, 0.196f, 1}}, ""},
        {CheatColorScheme(CheatColorSchemes::OrangeAndBlack),
         CheatColorSchemeSettings{CheatColors::Orange, CheatColors::Black}, ""},
        {withSettings, custom, ""},
        {CheatColorScheme(CheatColorSchemes::Custom), std::nullopt, ""},
        {CheatColorScheme(CheatColorSchemes::None), std::nullopt,
         "Couldn't find cheat color scheme settings for None"},
        {CheatColorScheme(static_cast<CheatColorSchemes>(42)), std::nullopt,
         "Couldn't find cheat color scheme settings for 42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        // A new capture for each case keeps one case's warning out of the next one's count.
        engine::CaptureLog log;
        EXPECT_EQ(ResolveCheatColorScheme(c.scheme), c.expected);
        // An empty warning text means an empty list is expected, so an unexpected warning fails
        // the case too.
        std::vector<std::string> expectedWarnings;
        if (!c.warning.empty()) {
            expectedWarnings.push_back(c.warning);
        }
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning), expectedWarnings);
    }
}

}  // namespace
