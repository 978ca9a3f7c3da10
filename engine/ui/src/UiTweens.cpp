/*
 * Builds tweens for UI objects by handing To a getter, a setter, a target value and a duration.
 * The lambdas hold the object by reference, so it must still exist whenever they run.
 */
#include "ui/UiTweens.h"

namespace engine::tween {

Tween<Vec2>& AnchoredMoveTo(RectTransform& rect, Vec2 position, float seconds) {
    return To(
        rect, [&rect] { return rect.AnchoredPosition(); },
        [&rect](const Vec2& p) { rect.SetAnchoredPosition(p); }, position, seconds);
}

Tween<Vec3>& ScaleTo(RectTransform& rect, Vec3 scale, float seconds) {
    return To(
        rect, [&rect] { return rect.LocalScale(); }, [&rect](const Vec3& s) { rect.SetLocalScale(s); }, scale,
        seconds);
}

Tween<float>& FadeTo(CanvasGroup& group, float alpha, float seconds) {
    return To(
        group, [&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); }, alpha, seconds);
}

Tween<float>& FadeTo(Graphic& graphic, float alpha, float seconds) {
    return To(
        graphic, [&graphic] { return graphic.GetColor().a; },
        [&graphic](float a) {
            // The colour is read again at each step and only its alpha replaced, so changes made
            // to red, green or blue meanwhile survive the fade.
            Color color = graphic.GetColor();
            color.a = a;
            graphic.SetColor(color);
        },
        alpha, seconds);
}

Tween<Color>& ColorTo(Graphic& graphic, Color color, float seconds) {
    return To(
        graphic, [&graphic] { return graphic.GetColor(); },
        [&graphic](const Color& c) { graphic.SetColor(c); }, color, seconds);
}

Tween<float>& ValueTo(Slider& slider, float value, float seconds) {
    // SetValue clamps, rounds on whole-number sliders and notifies listeners whenever a step
    // changes the value.
    return To(
        slider, [&slider] { return slider.Value(); }, [&slider](float v) { slider.SetValue(v); }, value,
        seconds);
}

}  // namespace engine::tween
