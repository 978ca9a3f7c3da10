#pragma once
// The main scene's small animations. Each moves the child named "Model" of
// the node that plays it, so one clip serves every object whatever its own
// place and size.
//
//   ScaleIn  grows from nothing past its size and settles (a decoration appearing)
//   Bounce   drops in from above and bounces twice (a decoration appearing)
//   Pulse    swells and shrinks, looping (the selection ring)
//   Bob      floats up and down, looping (the lock)
//   Grow     swells from a small frame to full size over three seconds,
//            rocking as it goes (a ship's form being remade)

#include "scene3d/Animation.h"

namespace content::world {

inline constexpr const char* AnimatedChild = "Model";

engine::ClipRef ScaleIn();
engine::ClipRef Bounce();
engine::ClipRef Pulse();
engine::ClipRef Bob();
engine::ClipRef Grow();

}  // namespace content::world
