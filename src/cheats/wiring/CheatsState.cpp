/*
 * Assembles the JSON from the engine's CheatsSetup extension and from the screen component, which
 * is looked up afresh on each call.
 */
#include "cheats/wiring/CheatsState.h"

#include "cheats/api/CheatClassReference.h"
#include "cheats/view/CheatScreenView.h"
#include "cheats/wiring/CheatsSetup.h"
#include "core/Node.h"
#include "core/Scene.h"

namespace cheats {

nlohmann::json DescribeCheatsState(engine::Engine& engine) {
    const CheatScreenView* screen =
        engine.Scenes().PersistentScene().GetComponentInChildren<CheatScreenView>(true);
    const bool open = screen != nullptr && screen->IsActive();
    const CheatClassReference* page = screen != nullptr ? screen->ActivePageClass() : nullptr;
    // The page is gated by open, so a class page that is still active on a closed screen is
    // reported as null.
    return {{"installed", engine.Extension<CheatsSetup>().installed},
            {"open", open},
            {"page", open && page != nullptr ? nlohmann::json(page->Name()) : nlohmann::json(nullptr)}};
}

}  // namespace cheats
