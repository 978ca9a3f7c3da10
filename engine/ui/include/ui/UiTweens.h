#pragma once
// Ready-made tweens of interface elements, built on the generic To
// (tween/Tweens.h). Each reads its start value when it starts (after any
// delay), names its element as target (so KillTweensOf stops them and a
// destroyed element stops them quietly) and uses the default ease unless told
// otherwise.
//
//   AnchoredMoveTo   a RectTransform's anchored position
//   ScaleTo          a RectTransform's local scale
//   FadeTo           a CanvasGroup's opacity, or a Graphic's colour alpha
//   ColorTo          a Graphic's colour
//   ValueTo          a Slider's value (its change event fires as it moves)

#include "math/Types.h"
#include "tween/Tweens.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"

namespace engine::tween {

Tween<Vec2>& AnchoredMoveTo(RectTransform& rect, Vec2 position, float seconds);
Tween<Vec3>& ScaleTo(RectTransform& rect, Vec3 scale, float seconds);
Tween<float>& FadeTo(CanvasGroup& group, float alpha, float seconds);
Tween<float>& FadeTo(Graphic& graphic, float alpha, float seconds);
Tween<Color>& ColorTo(Graphic& graphic, Color color, float seconds);
Tween<float>& ValueTo(Slider& slider, float value, float seconds);

}  // namespace engine::tween
