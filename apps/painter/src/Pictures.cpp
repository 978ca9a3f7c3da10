/*
 * Gathers the pictures of the separate groups into one list, renders a single one to a bitmap, or
 * lays many out on a labelled sheet. Each picture carries its size and a draw function, which Draw
 * runs on a fresh canvas of that size. The fonts in Supplies have to be loaded first, as the
 * sheet's labels use them directly.
 */
#include <algorithm>
#include <filesystem>

#include "core/Log.h"
#include "painter/Lettering.h"
#include "painter/Look.h"
#include "painter/Picture.h"

namespace painter {

std::unique_ptr<Supplies> Supplies::Load() {
    const std::filesystem::path folder = std::filesystem::path(engine::DefaultFontFile).parent_path();
    auto supplies = std::make_unique<Supplies>();
    supplies->titleFace = engine::Font::Load(folder / "DejaVuSerif-Bold.ttf");
    supplies->labelFace = engine::Font::Load(folder / "DejaVuSans-Bold.ttf");
    // Both faces are needed, so one failed load gives up the whole set and the caller gets null.
    if (!supplies->titleFace || !supplies->labelFace) {
        return nullptr;
    }
    return supplies;
}

std::vector<Picture> AllPictures() {
    std::vector<Picture> all;
    for (auto group :
         {InterfacePictures, RoomPictures, EmojiPictures, LoadingPictures, TutorialPictures, FlagPictures}) {
        for (Picture& picture : group()) {
            all.push_back(std::move(picture));
        }
    }
    return all;
}

engine::Bitmap Draw(const Picture& picture, Supplies& supplies) {
    Canvas canvas(picture.width, picture.height);
    picture.draw(canvas, supplies);
    return canvas.ToBitmap();
}

engine::Bitmap ContactSheet(const std::vector<Picture>& pictures, Supplies& supplies) {
    constexpr int Columns = 8;
    constexpr float Cell = 200;
    constexpr float Label = 40;
    // Rounds up, so 9 pictures need 2 rows; an empty list gives 0 rows and a sheet of height 0.
    const int rows = static_cast<int>((pictures.size() + Columns - 1) / Columns);
    Canvas sheet(static_cast<int>(Cell * Columns),
                 static_cast<int>((Cell + Label) * static_cast<float>(rows)));
    sheet.Fill(RoundedRect({0, 0}, {Cell * Columns, (Cell + Label) * static_cast<float>(rows)}, 0),
               Linear({0, 0}, look::Sky, {0, (Cell + Label) * static_cast<float>(rows)}, look::Sea));
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = pictures[i];
        const Vec2 corner(Cell * static_cast<float>(i % Columns),
                          (Cell + Label) * static_cast<float>(i / Columns));
        // The tighter side decides, which keeps the proportions: 800 by 300 shrinks by 0.225 to
        // 180 by 67.5, while 120 by 150 is enlarged to 144 by 180.
        const float fit =
            std::min(180.0f / static_cast<float>(picture.width), 180.0f / static_cast<float>(picture.height));
        const Vec2 size = Vec2(picture.width, picture.height) * fit;
        const Vec2 min = corner + Vec2(Cell * 0.5f) - size * 0.5f;
        sheet.Stamp(Draw(picture, supplies), {min, min + size});
        const std::filesystem::path path(picture.path);
        // Keeps the last folder and the name, such as UI/TutorialPulse.
        const std::string name = path.parent_path().filename().string() + "/" + path.filename().string();
        const Shape label =
            Lettering(*supplies.labelFace, name, 12, corner + Vec2(Cell * 0.5f, Cell + 12), 3);
        sheet.Fill(Grow(label, 2), WithAlpha(look::Ink, 0.7f));
        sheet.Fill(label, Color::White());
    }
    return sheet.ToBitmap();
}

}  // namespace painter
