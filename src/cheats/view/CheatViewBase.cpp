/*
 * Paints a view's two lists of graphics; one that is in both lists ends up in the secondary
 * colour.
 */
#include "cheats/view/CheatViewBase.h"

namespace cheats {

void CheatViewBase::ApplyColors(engine::Color primary, engine::Color secondary) {
    for (const auto& graphic : _primaryGraphics) {
        if (engine::Graphic* g = graphic.Get()) {
            g->SetColor(primary);
        }
    }
    for (const auto& graphic : _secondaryGraphics) {
        if (engine::Graphic* g = graphic.Get()) {
            g->SetColor(secondary);
        }
    }
}

}  // namespace cheats
