#pragma once
// Picture: one of the game's pictures as a recipe. Its path is the resource
// name the game loads it by ("Sprites/UI/Coin" is Sprites/UI/Coin.png under
// the resource root); drawing it twice gives the same pixels.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "painter/Canvas.h"
#include "render/Bitmap.h"
#include "render/Font.h"

namespace painter {

// What recipes draw with besides shapes: the faces for lettering.
struct Supplies {
    std::unique_ptr<engine::Font> titleFace;  // DejaVu Serif Bold
    std::unique_ptr<engine::Font> labelFace;  // DejaVu Sans Bold
    // Nothing, with an error logged, when a face is missing.
    static std::unique_ptr<Supplies> Load();
};

struct Picture {
    std::string path;
    int width = 0;
    int height = 0;
    std::function<void(Canvas&, Supplies&)> draw;
};

// Every picture of the game, grouped as the game uses them.
std::vector<Picture> InterfacePictures();
std::vector<Picture> RoomPictures();
std::vector<Picture> EmojiPictures();
std::vector<Picture> LoadingPictures();
std::vector<Picture> TutorialPictures();
// The ship's flags and the sailors' portraits.
std::vector<Picture> FlagPictures();
std::vector<Picture> AllPictures();

engine::Bitmap Draw(const Picture& picture, Supplies& supplies);

// All pictures side by side on a sheet, each with its name under it.
engine::Bitmap ContactSheet(const std::vector<Picture>& pictures, Supplies& supplies);

}  // namespace painter
