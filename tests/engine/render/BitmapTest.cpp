/*
 * Sends bitmaps through real PNG files in a temporary folder. A whole picture must come back byte
 * for byte, while absent, cut or foreign files must give an empty result and one logged error
 * each.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/AtomicFile.h"
#include "core/Log.h"
#include "render/Bitmap.h"
#include "render/Font.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

TEST(BitmapTest, PngRoundTrip_KeepsEveryChannel_AndRowsFromTheTop) {
    testing_support::TempFolder folder;
    Bitmap image(3, 2);
    for (size_t i = 0; i < image.rgba.size(); ++i) {
        // 3 x 2 pixels of four channels make 24 distinct values, 0 to 230, so a swapped channel or
        // row would show.
        image.rgba[i] = static_cast<uint8_t>(i * 10);
    }
    ASSERT_TRUE(WritePng(folder / "deep" / "picture.png", image));
    std::optional<Bitmap> read = LoadPng(folder / "deep" / "picture.png");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 3);
    EXPECT_EQ(read->height, 2);
    EXPECT_EQ(read->rgba, image.rgba);

    image.FlipRows();
    // Row 1 began at byte 3 * 4 = 12, which held 12 * 10 = 120.
    EXPECT_EQ(image.At(0, 0)[0], 120);  // the old bottom row
    // Column 5 lies outside the width of 3 and reads as clear.
    EXPECT_EQ(image.ColorAt(5, 0), Color::Clear());
}

TEST(BitmapTest, BrokenOrMissingPictures_AreLoggedAndRefused) {
    testing_support::TempFolder folder;
    Bitmap image(2, 2);
    ASSERT_TRUE(WritePng(folder / "whole.png", image));
    std::string bytes = *ReadWholeFile(folder / "whole.png");
    std::ofstream(folder / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::ofstream(folder / "text.png") << "not a picture";

    CaptureLog log;
    EXPECT_FALSE(LoadPng(folder / "none.png"));
    EXPECT_FALSE(LoadPng(folder / "cut.png"));
    EXPECT_FALSE(LoadPng(folder / "text.png"));
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 3u);
    EXPECT_FALSE(DecodePng(nullptr, 0));
    EXPECT_FALSE(WritePng(folder / "empty.png", Bitmap{}));
}

}  // namespace
