#pragma once
// Mask: clips what lies below its node to its node's rectangle. Put it on a
// node with a RectTransform (one is added when missing); the children are
// drawn only inside the rectangle and hit by the pointer only there. Masks
// nest: a child mask clips to the overlap of both rectangles.
//
// The node's own graphic is drawn unless ShowMaskGraphic is off, and is not
// clipped by its own mask. Disabling the component lets everything through.
//
// The clip is a rectangle in canvas space, carried down the interface walk
// (ClipWithin); drawers cut each graphic's triangles against it, so masked
// elements still batch with the others.

#include <optional>

#include "core/Component.h"
#include "math/Types.h"

namespace engine {

struct RectPlacement;

class Mask final : public Component {
  public:
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }
    bool IsClipping() const { return IsActiveAndEnabled(); }

    // The clip for the children of a node placed at placement: its canvas
    // rectangle, cut by the clip from above (nullopt: none above).
    std::optional<Rect> ClipWithin(const RectPlacement& placement, const std::optional<Rect>& above) const;

    // The overlap of two rectangles (empty, at a's corner, when they do not meet).
    static Rect Intersect(const Rect& a, const Rect& b);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    bool _showMaskGraphic = true;
};

}  // namespace engine
