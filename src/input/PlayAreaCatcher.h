#pragma once
// The play area's pointer catcher as a scene object: an overlay canvas
// sorted below every other interface layer (so windows take their own
// taps), taking pointer events, with one transparent full-screen element
// that carries the PointerEventCatcher.

#include "core/Node.h"
#include "input/PointerEventCatcher.h"

namespace Core::Input {

inline constexpr int PlayAreaSortOrder = -1000;

// Builds "PlayArea/PointerEventCatcher" under parent, which must lie in the
// hierarchy of the context the catcher registers with.
PointerEventCatcher& AddPlayAreaCatcher(engine::Node& parent);

}  // namespace Core::Input
