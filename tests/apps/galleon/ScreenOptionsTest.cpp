// End-to-end: the screen switches. A phone known to report its safe area
// wrongly gets its correction on the game's safe panels; another model keeps
// what it reports; bad values are refused with the usage.

#include <gtest/gtest.h>

#include "GalleonProcess.h"
#include "support/TempFolder.h"

namespace {

// The safe panel of the head-up canvas once the game scene has run one frame.
nlohmann::json SafePanelAfterFirstFrame(GalleonProcess& galleon) {
    // Asks for the scene before each step, so no frame is spent once scene 2 is active. The cap of
    // 600 frames ends the wait if the boot does not get there.
    for (int frame = 0; frame < 600 && galleon.Send({{"cmd", "state"}})["scene"] != 2; ++frame) {
        galleon.Send({{"cmd", "advance"}, {"frames", 1}});
    }
    galleon.Send({{"cmd", "advance"}, {"frames", 1}});
    return galleon.Send({{"cmd", "inspect"}, {"path", "GameRoot/HUD/Safe"}});
}

void ExpectNear(const nlohmann::json& pair, double x, double y) {
    // A failed assertion returns from this helper before the pair is indexed, but the calling test
    // goes on.
    ASSERT_TRUE(pair.is_array()) << pair;
    // One pixel of a 2960 pixel height is about 0.00034, so this tolerance still catches an error
    // of a single pixel.
    EXPECT_NEAR(pair[0].get<double>(), x, 1e-5);
    EXPECT_NEAR(pair[1].get<double>(), y, 1e-5);
}

TEST(ScreenOptionsTest, KnownPhone_SafePanelsTakeItsCorrectionFromTheFirstFrame) {
    testing_support::TempFolder data;
    GalleonProcess galleon({"--headless", "--driver", "--data-dir", data.Path().string(), "--screen",
                            "1440x2960", "--device-model", "samsung SM-G973F"});
    const nlohmann::json panel = SafePanelAfterFirstFrame(galleon);
    ExpectNear(panel["anchorMin"], 0, 0);
    // The correction takes 171 of the 2960 pixels from the top: 2789 / 2960 is about 0.942, while
    // the lower edge stays at 0.
    ExpectNear(panel["anchorMax"], 1, 2789.0 / 2960);
    const nlohmann::json screen = galleon.Send({{"cmd", "state"}})["screen"];
    EXPECT_EQ(screen["width"], 1440);
    EXPECT_EQ(screen["height"], 2960);
    EXPECT_EQ(screen["deviceModel"], "samsung SM-G973F");
    // Rectangles are x, y, width, height. The reported area stays whole while the fitted one is
    // shortened, so both values must be kept apart.
    EXPECT_EQ(screen["safeArea"], (nlohmann::json{0.0, 0.0, 1440.0, 2960.0})) << "what the phone reports";
    EXPECT_EQ(screen["fitted"], (nlohmann::json{0.0, 0.0, 1440.0, 2789.0})) << "what the panels use";
}

TEST(ScreenOptionsTest, OtherPhone_KeepsTheSafeAreaItReports) {
    testing_support::TempFolder data;
    GalleonProcess galleon({"--headless", "--driver", "--data-dir", data.Path().string(), "--screen",
                            "1440x2960", "--safe-area", "0,120,1440,2740", "--device-model", "Pixel 7"});
    const nlohmann::json panel = SafePanelAfterFirstFrame(galleon);
    ExpectNear(panel["anchorMin"], 0, 120.0 / 2960);
    // The upper edge is offset plus height: 120 + 2740 = 2860, about 0.966 of the screen.
    ExpectNear(panel["anchorMax"], 1, 2860.0 / 2960);
    EXPECT_EQ(galleon.Send({{"cmd", "state"}})["screen"]["fitted"],
              (nlohmann::json{0.0, 120.0, 1440.0, 2740.0}));
}

TEST(ScreenOptionsTest, BadScreenValues_PrintTheReasonAndUsage) {
    struct Bad {
        std::vector<std::string> args;
        const char* reason;
    };
    // The values sit on limits: a zero width, a negative offset, a height one pixel over the 1920
    // used when no screen is given, and 10 + 200 = 210 on a screen 200 wide, where the size alone
    // would fit.
    const Bad cases[] = {
        {{"--screen", "1440"}, "--screen takes WxH"},
        {{"--screen", "0x100"}, "--screen takes WxH"},
        {{"--screen", "100x99999"}, "--screen takes WxH"},
        {{"--safe-area", "0,0,100"}, "--safe-area takes X,Y,W,H"},
        {{"--safe-area", "0,-1,100,100"}, "--safe-area takes X,Y,W,H"},
        {{"--safe-area", "0,0,0,100"}, "--safe-area takes X,Y,W,H"},
        {{"--headless", "--safe-area", "0,0,1080,1921"}, "--safe-area must lie inside the 1080x1920 screen"},
        {{"--headless", "--screen", "200x300", "--safe-area", "10,0,200,300"},
         "--safe-area must lie inside the 200x300 screen"},
        {{"--device-model", ""}, "--device-model needs a name"},
        {{"--device-model"}, "--device-model needs a value"},
    };
    for (const Bad& bad : cases) {
        std::string err;
        // Exit code 2 marks a refused command line; the reason and the usage must both be in the
        // error text.
        EXPECT_EQ(RunGalleon(bad.args, &err), 2) << bad.reason;
        EXPECT_NE(err.find(bad.reason), std::string::npos) << err;
        EXPECT_NE(err.find("usage: galleon"), std::string::npos);
    }
}

}  // namespace
