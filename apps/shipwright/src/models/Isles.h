#pragma once
// The islands that drift past the ship beside the palm and rock islands, and
// the canvas that covers a room in the overview.

#include "kit/Shape.h"

namespace shipwright {

// A rocky islet with a tall striped lighthouse and its keeper's hut.
Shape BuildLighthouseIsland();
// A low sand bar with one palm and driftwood.
Shape BuildSandbar();
// A canvas tarp over a room, one unit wide and deep and one high to its
// eaves, standing on its origin: scale it to the room it covers.
Shape BuildTarp();

}  // namespace shipwright
