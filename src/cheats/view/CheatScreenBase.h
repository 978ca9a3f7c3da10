#pragma once
// CheatScreenBase: a full-screen layer of the cheat screen (the screen
// itself and each of its pages) with a canvas and a hit tester of its own on
// its node; Show switches both, each only when present. Its children are
// built in its root container.

#include "cheats/view/CheatViewBase.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "ui/Canvas.h"

namespace cheats {

class CheatScreenBase : public CheatViewBase {
  public:
    engine::Handle<engine::Node> _root;

    engine::Node& Root() const {
        engine::Node* root = _root.Get();
        return root != nullptr ? *root : GetNode();
    }
    // True while the canvas is enabled.
    bool IsActive() const;
    virtual void Show(bool show);

  protected:
    engine::Canvas* LayerCanvas() const;
    engine::CanvasHitTester* LayerHitTester() const;

  private:
    mutable bool _looked = false;
    mutable engine::Handle<engine::Canvas> _canvas;
    mutable engine::Handle<engine::CanvasHitTester> _hitTester;
};

}  // namespace cheats
