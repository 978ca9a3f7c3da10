/*
 * Keeps a value between two limits and shows it by moving the anchors of a fill and a handle.
 * Pointer input becomes a fraction of the slider's length, then a value, and ends in Set like the
 * other value changes. Set stores the value, updates the visuals and then notifies, so listeners
 * see a slider that is up to date.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "core/Node.h"

namespace engine {

void Slider::SetMinValue(float min) {
    _min = min;
    Set(_value, true);
    // Set returns early if the value itself did not change, yet its relative place did: 5 moves
    // from 0.5 to 0.25 when the maximum goes from 10 to 20.
    UpdateVisuals();
}

void Slider::SetMaxValue(float max) {
    _max = max;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::Clamped(float value) const {
    if (std::isnan(value)) {
        // NaN falls back to the current value, which is then clamped to the present limits.
        value = _value;
    }
    // The limits may be given in reverse, but std::clamp needs the lower one first.
    value = std::clamp(value, std::min(_min, _max), std::max(_min, _max));
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float next = Clamped(value);
    if (next == _value) {
        return;
    }
    _value = next;
    UpdateVisuals();
    if (notify) {
        _changed.Dispatch(_value);
    }
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero.
    if (_max == _min) {
        return 0;
    }
    // Reversed limits work as well: minimum 10, maximum 0 and value 2.5 give -7.5 / -10 = 0.75.
    return std::clamp((_value - _min) / (_max - _min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(_min + (_max - _min) * normalized);
}

void Slider::SetFillRect(RectTransform* fill) {
    _fill = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    _handle = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const bool horizontal = _direction == Direction::LeftToRight || _direction == Direction::RightToLeft;
    const bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    const float t = NormalizedValue();
    if (RectTransform* fill = _fill.Get()) {
        Vec2 min = fill->AnchorMin();
        Vec2 max = fill->AnchorMax();
        // Reversed, a t of 0.25 fills from 0.75 to 1 and puts the handle at 0.75. The other axis
        // keeps its anchors.
        min[axis] = reversed ? 1.0f - t : 0.0f;
        max[axis] = reversed ? 1.0f : t;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = _handle.Get()) {
        Vec2 min = handle->AnchorMin();
        Vec2 max = handle->AnchorMax();
        min[axis] = max[axis] = reversed ? 1.0f - t : t;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(const PointerEvent& event) {
    const auto* rect = GetNode().GetComponent<RectTransform>();
    Vec2 local;
    if (rect == nullptr || !rect->ScreenToLocal(event.position, local)) {
        return;
    }
    const bool horizontal = _direction == Direction::LeftToRight || _direction == Direction::RightToLeft;
    const bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    const Rect area = rect->GetRect();
    const float length = horizontal ? area.width : area.height;
    if (length <= 0) {
        return;
    }
    // Local coordinates start at the pivot, so the near edge is subtracted: x = -50 with xMin =
    // -100 and length 200 gives 0.25.
    float t = ((horizontal ? local.x - area.xMin() : local.y - area.yMin()) / length);
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(reversed ? 1.0f - t : t);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    // The base class handles press and selection before the value changes.
    Selectable::OnPointerDown(event);
    if (event.button == PointerButton::Primary && IsInteractable()) {
        SetFromPointer(event);
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    if (event.button == PointerButton::Primary && IsInteractable()) {
        SetFromPointer(event);
    }
}

}  // namespace engine
