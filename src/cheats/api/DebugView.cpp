/*
 * Lets the base view wake first, then destroys its own node.
 */
#include "cheats/api/DebugView.h"

#include "core/Node.h"

namespace cheats {

void DebugView::Awake() {
    View::Awake();
    GetNode().Destroy();
}

}  // namespace cheats
