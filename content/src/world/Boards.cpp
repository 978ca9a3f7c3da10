/*
 * Builds the world-space canvas that texts and bars are drawn on, hung under a child named
 * AnimatedChild so that a clip can move it while the place itself stays put.
 */
#include "world/Boards.h"

#include "game/chests/CameraFacing_ChestMoney.h"
#include "interface/Element.h"
#include "ui/Canvas.h"
#include "world/Clips.h"

namespace content::world {

engine::Node& AddBoard(Place board, engine::Vec2 size) {
    board.With<Game::CameraFacing_ChestMoney>();
    // At this scale a board of {300, 90} measures 3 by 0.9 units of its place.
    Place model = board.Add(AnimatedChild).Scaled(0.01f);
    ui::Element canvas(model.Node().AddChild("Board"));
    canvas.Size(size);
    canvas.Node().AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    return canvas.Node();
}

engine::Image& AddBar(engine::Node& board, const std::string& fill) {
    ui::Element(board, "Frame").Stretch().Picture(ui::Sprite("BarFrame")).NotHit();
    return ui::Element(board, "Fill")
        .Stretch(5, 5, 5, 5)
        .Picture(ui::Sprite(fill))
        .FillFromLeft()
        .NotHit()
        .Image();
}

}  // namespace content::world
