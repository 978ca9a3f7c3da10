#pragma once
// Boards: flat interface elements that stand in the world and turn to the
// camera (texts over money, bars over heads and piles):
//
//   <place>    CameraFacing_ChestMoney
//     Model    one canvas unit a centimetre; a clip of <place> may move it
//       Board  a world canvas of the given size, centred
//
// Fill the returned board with interface elements (content::ui::Element)
// that taps pass through (NotHit).

#include <string>

#include "math/Types.h"
#include "ui/Image.h"
#include "world/Place.h"

namespace content::world {

// Turns the place into a board and returns its canvas.
engine::Node& AddBoard(Place board, engine::Vec2 size);

// A bar on a board: its frame, and the fill image that grows from the left.
engine::Image& AddBar(engine::Node& board, const std::string& fill);

}  // namespace content::world
