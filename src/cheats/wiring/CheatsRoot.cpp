/*
 * Removes the cheat screen's container on waking unless CheatsSetup says the menu is installed.
 */
#include "cheats/wiring/CheatsRoot.h"

#include "cheats/wiring/CheatsSetup.h"
#include "core/Node.h"

namespace cheats {

void CheatsRoot::Awake() {
    if (!GetEngine().Extension<CheatsSetup>().installed) {
        GetNode().Destroy();
    }
}

}  // namespace cheats
