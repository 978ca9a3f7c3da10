#pragma once
// Slider: a value between a minimum and a maximum, optionally whole numbers
// (rounded to the nearest, halves away from zero). Pressing or dragging it
// sets the value from the pointer's place along its rectangle. The change
// event fires only when the value really changes.
//
// Its fill and handle rectangles, when set, follow the value: the fill spans
// from the start to the value, the handle sits at the value.

#include <functional>

#include "core/Event.h"
#include "core/Handle.h"
#include "ui/PointerEvent.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"

namespace engine {

class Slider final : public Selectable, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    // Setting the range clamps the value into it (notifying a change).
    void SetMinValue(float min);
    void SetMaxValue(float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum; 0 for an empty range.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    Connection OnValueChanged(std::function<void(float)> listener) {
        return _changed.Connect(std::move(listener));
    }
    void RemoveAllValueListeners() { _changed.DisconnectAll(); }

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

  private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void SetFromPointer(const PointerEvent& event);
    void UpdateVisuals();

    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    Handle<RectTransform> _fill;
    Handle<RectTransform> _handle;
    Event<float> _changed;
};

}  // namespace engine
