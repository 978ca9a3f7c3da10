// A shipped model drawn from its file by the game's renderer: the barrel's
// wood and iron show in the middle of its tile, the sky round it.

#include <gtest/gtest.h>

#include "Preview.h"
#include "kit/Palette.h"
#include "render/Bitmap.h"
#include "support/TempFolder.h"

namespace {

TEST(PreviewTest, ShippedBarrel_IsDrawnInItsVertexColours_OnTheSky) {
    testing_support::TempFolder folder;
    shipwright::PreviewRequest request;
    request.modelsFolder = std::filesystem::path(GALLEON_ASSETS_DIR) / "Resources" / "Models";
    request.paths = {"Decorations/Barrel"};
    request.png = folder / "barrel.png";
    request.tileSize = 160;
    ASSERT_TRUE(shipwright::DrawPreview(request));

    const std::optional<engine::Bitmap> image = engine::LoadPng(request.png);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 160);
    const engine::Color middle = image->ColorAt(80, 80);
    // Wood: warm, red over green over blue, and nothing like the sky.
    EXPECT_GT(middle.r, middle.g + 0.05f);
    EXPECT_GT(middle.g, middle.b + 0.05f);
    const engine::Color corner = image->ColorAt(4, 4);
    EXPECT_NEAR(corner.r, shipwright::Palette::Sky.r, 0.02f);
    EXPECT_NEAR(corner.b, shipwright::Palette::Sky.b, 0.02f);
}

}  // namespace
