/*
 * Builds, measures and blends rotations on top of glm. Angles come in and go out in degrees and
 * become radians only at the glm or trigonometric call. Inputs too short to give a direction are
 * caught before any division, and values are clamped before asin and acos, since rounding just
 * past 1 would give NaN.
 */
#include "math/Rotation.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {
constexpr float Epsilon = 1e-6f;

// With the arguments in this order a NaN v comes out as lo.
float Clamp(float v, float lo, float hi) {
    return std::min(hi, std::max(lo, v));
}
}  // namespace

Quat AngleAxis(float degrees, const Vec3& axis) {
    const float length = glm::length(axis);
    if (length < Epsilon) {
        return QuatIdentity;
    }
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

Quat Euler(const Vec3& degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) *
           AngleAxis(degrees.z, Axis::Forward);
}

float Wrap360(float degrees) {
    // fmod keeps the sign of its input: 450 gives 90, but -90 stays -90 and needs the 360 added to
    // reach 270.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // fmod of a tiny negative plus 360 can round to 360 itself; -0 becomes 0.
    return wrapped >= 360.0f || wrapped == 0.0f ? 0.0f : wrapped;
}

Vec3 EulerAngles(const Quat& rotation) {
    // R = Ry * Rx * Rz; in row/column terms R12 = -sin(x), R02/R22 give y,
    // R10/R11 give z. glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0;
    float z = 0;
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: heading and roll share one axis; put it all in heading.
        x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        // Roll stays 0 here, and the x axis, which pitch leaves alone, gives the heading.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

float Angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return glm::degrees(2.0f * std::acos(std::min(1.0f, d)));
}

float Angle(const Vec3& a, const Vec3& b) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la < Epsilon || lb < Epsilon) {
        return 0.0f;
    }
    return glm::degrees(std::acos(Clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    t = Clamp(t, 0.0f, 1.0f);
    const Quat to = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(glm::slerp(a, to, t));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Equal rotations also return here, so the division below never sees a zero angle. With 90
    // degrees to go and maxDegrees 30, t is 1/3.
    if (angle <= std::max(0.0f, maxDegrees)) {
        return to;
    }
    return Slerp(from, to, std::max(0.0f, maxDegrees) / angle);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float length = glm::length(forward);
    if (length < Epsilon) {
        return QuatIdentity;
    }
    const Vec3 f = forward / length;
    Vec3 right = glm::cross(up, f);  // left-handed: up x forward = right
    if (glm::length(right) < Epsilon) {
        // The fallback axis is one that f is not close to, so this cross product cannot vanish as
        // well.
        right = glm::cross(std::fabs(f.z) < 0.9f ? Axis::Forward : Axis::Up, f);
    }
    right = glm::normalize(right);
    const Vec3 trueUp = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const float lf = glm::length(from);
    const float lt = glm::length(to);
    if (lf < Epsilon || lt < Epsilon) {
        return QuatIdentity;
    }
    const Vec3 a = from / lf;
    const Vec3 b = to / lt;
    const float d = glm::dot(a, b);
    // For opposite directions both 1 + d and the cross product vanish, so a half turn about some
    // perpendicular axis is built instead.
    if (d < -0.999999f) {
        Vec3 axis = glm::cross(Axis::Right, a);
        if (glm::length(axis) < Epsilon) {
            axis = glm::cross(Axis::Up, a);
        }
        return AngleAxis(180.0f, axis);
    }
    const Vec3 axis = glm::cross(a, b);
    // 1 + cos and an axis of length sin are in the ratio of the half angle's cos and sin, so
    // normalising is enough. At 90 degrees, (1, axis) becomes w = 0.707.
    return glm::normalize(Quat(1.0f + d, axis.x, axis.y, axis.z));
}

}  // namespace engine
