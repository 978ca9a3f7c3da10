#pragma once
// How a tweened type blends and measures distance (for speed-based tweens).
// Floats, glm vectors, colours and rotations are provided; another type adds
// a specialisation of TweenValue.

#include <cmath>

#include "math/Types.h"

namespace engine::tween {

template <class T>
struct TweenValue {
    // Vectors: straight blend, Euclidean distance.
    static T Blend(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static float Distance(const T& a, const T& b) { return glm::length(b - a); }
};

template <>
struct TweenValue<float> {
    static float Blend(float a, float b, float t) { return a + (b - a) * t; }
    static float Distance(float a, float b) { return std::fabs(b - a); }
};

template <>
struct TweenValue<Color> {
    static Color Blend(const Color& a, const Color& b, float t) { return Lerp(a, b, t); }
    static float Distance(const Color& a, const Color& b) {
        return glm::length(Vec4(b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a));
    }
};

// Rotations go the shortest way; the distance is the angle in degrees.
template <>
struct TweenValue<Quat> {
    static Quat Blend(const Quat& a, const Quat& b, float t) {
        const Quat to = glm::dot(a, b) < 0.0f ? -b : b;
        if (t >= 0.0f && t <= 1.0f) {
            return glm::normalize(glm::slerp(a, to, t));
        }
        // Overshooting eases: extrapolate along the same great circle.
        const Quat delta = glm::inverse(a) * to;
        const float angle = glm::angle(delta);
        if (angle < 1e-6f) {
            return a;
        }
        return glm::normalize(a * glm::angleAxis(angle * t, glm::axis(delta)));
    }
    static float Distance(const Quat& a, const Quat& b) {
        const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
        return glm::degrees(2.0f * std::acos(d > 1.0f ? 1.0f : d));
    }
};

}  // namespace engine::tween
