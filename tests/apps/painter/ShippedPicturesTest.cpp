// The pictures under assets/Resources/Sprites are what the picture program
// draws: a recipe changed without its pictures drawn again, or a picture
// edited or added by hand, fails here.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/Log.h"
#include "painter/Picture.h"

namespace painter_test {

using namespace painter;

// Compares in both directions: every recipe must have a matching file, and every PNG under Sprites
// must have a recipe. The set of drawn paths links the two halves, so it has to be complete before
// the folder is walked.
TEST(ShippedPicturesTest, EveryShippedPicture_IsWhatItsRecipeDraws) {
    auto supplies = Supplies::Load();
    ASSERT_TRUE(supplies);
    const std::filesystem::path root = GALLEON_RESOURCES_DIR;
    std::set<std::filesystem::path> drawn;
    for (const Picture& picture : AllPictures()) {
        const std::filesystem::path file = root / (picture.path + ".png");
        // insert reports false in second when the path is already there, which means two recipes
        // write to one file.
        EXPECT_TRUE(drawn.insert(file).second) << picture.path << " has two recipes";
        engine::CaptureLog log;
        std::optional<engine::Bitmap> shipped = engine::LoadPng(file);
        ASSERT_TRUE(shipped) << picture.path << ": draw the pictures again with the painter";
        const engine::Bitmap fresh = Draw(picture, *supplies);
        // Equal sizes have to be settled first, because the loop below indexes the shipped bytes
        // by the length of the fresh ones.
        ASSERT_EQ(shipped->width, fresh.width) << picture.path;
        ASSERT_EQ(shipped->height, fresh.height) << picture.path;
        size_t differing = 0;
        for (size_t i = 0; i < fresh.rgba.size(); ++i) {
            // Differing bytes are counted, not checked one by one, so a changed picture gives one
            // failure instead of thousands.
            differing += shipped->rgba[i] != fresh.rgba[i];
        }
        EXPECT_EQ(differing, 0u) << picture.path << ": draw the pictures again with the painter";
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Sprites")) {
        if (entry.path().extension() == ".png") {
            // The lookup compares whole paths, and it works because both sides are built from the
            // same root.
            EXPECT_TRUE(drawn.contains(entry.path())) << entry.path() << " has no recipe";
        }
    }
}

}  // namespace painter_test
