#pragma once
// Graphic: an element that is drawn, and hit by the pointer when it is a
// raycast target. One graphic per node; it needs a RectTransform and adds one
// when the node has none.
//
// A drawer keeps what it built for a graphic (vertices, the picture it looked
// up) in the graphic's draw state and builds it again only when an input has
// changed: the graphic's Revision() (its own settings, which setters bump when
// they change a value), or the placement, colour and opacity it is drawn at.

#include <cstdint>
#include <memory>

#include "core/Component.h"
#include "core/Handle.h"
#include "math/Types.h"
#include "ui/RectTransform.h"

namespace engine {

// What a drawer keeps on a graphic between frames; the graphic owns it. The
// owner token names the drawer that made it, so a drawer that finds a state
// made by another (or by one that is gone) builds its own.
class GraphicDrawState {
  public:
    explicit GraphicDrawState(std::weak_ptr<const void> owner) : _owner(std::move(owner)) {}
    virtual ~GraphicDrawState() = default;
    bool MadeBy(const std::shared_ptr<const void>& owner) const {
        return !_owner.owner_before(owner) && !owner.owner_before(_owner);
    }

  private:
    std::weak_ptr<const void> _owner;
};

class Graphic : public Component {
  public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Hit by the pointer (and so blocking what lies below).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // Set by the selectable that uses this graphic to show its state.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    // Colour times tint, its opacity times the canvas groups' opacity.
    Color DrawColor() const;
    // The same under a known opacity of the groups above.
    Color DrawColor(float groupAlpha) const;

    RectTransform& GetRectTransform() const;

    // Changes whenever a setting that shapes the graphic changes (not its
    // colour, which drawers compare themselves).
    uint64_t Revision() const { return _revision; }
    GraphicDrawState* DrawState() const { return _drawState.get(); }
    void SetDrawState(std::unique_ptr<GraphicDrawState> state) const { _drawState = std::move(state); }

  protected:
    void Awake() override;
    void OnDestroy() override;
    void MarkChanged() { ++_revision; }
    // Sets a shaping setting, marking a change when the value differs.
    template <class T, class V>
    void Change(T& field, V&& value) {
        if (!(field == value)) {
            field = std::forward<V>(value);
            MarkChanged();
        }
    }

  private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
    uint64_t _revision = 0;
    mutable Handle<RectTransform> _rect;
    mutable std::unique_ptr<GraphicDrawState> _drawState;
};

}  // namespace engine
