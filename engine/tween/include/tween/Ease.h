#pragma once
// Easing curves: progress 0..1 in, eased progress out. Every curve maps 0 to 0
// and 1 to 1 exactly; the back curves leave 0..1 on the way (overshoot 1.70158).

#include <string_view>

namespace engine::tween {

enum class Ease { Linear, InQuad, OutQuad, InOutCubic, InBack, OutBack };

// The ease of every tween that does not choose one.
inline constexpr Ease DefaultEase = Ease::OutQuad;

inline constexpr float BackOvershoot = 1.70158f;

// t is clamped to 0..1 first.
float Evaluate(Ease ease, float t);

}  // namespace engine::tween
