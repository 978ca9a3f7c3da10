/*
 * Switches a layer on and off through its canvas and hit tester and leaves its node active.
 */
#include "cheats/view/CheatScreenBase.h"

namespace cheats {

engine::Canvas* CheatScreenBase::LayerCanvas() const {
    // The flag records that the lookup ran, even if it found nothing, so a component added after
    // the first call is not noticed.
    if (!_looked) {
        _looked = true;
        _canvas = GetNode().GetComponent<engine::Canvas>();
        _hitTester = GetNode().GetComponent<engine::CanvasHitTester>();
    }
    return _canvas.Get();
}

engine::CanvasHitTester* CheatScreenBase::LayerHitTester() const {
    // Called for its lookup, which fills _hitTester too.
    LayerCanvas();
    return _hitTester.Get();
}

bool CheatScreenBase::IsActive() const {
    const engine::Canvas* canvas = LayerCanvas();
    return canvas != nullptr && canvas->Enabled();
}

void CheatScreenBase::Show(bool show) {
    if (engine::Canvas* canvas = LayerCanvas()) {
        canvas->SetEnabled(show);
    }
    if (engine::CanvasHitTester* tester = LayerHitTester()) {
        tester->SetEnabled(show);
    }
}

}  // namespace cheats
