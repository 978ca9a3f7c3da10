#pragma once
// Rotations and the one spatial convention of the whole project.
//
// Convention:
//   - Left-handed axes: X right, Y up, Z forward.
//   - Angles are in degrees everywhere outside glm calls.
//   - A positive angle about an axis turns clockwise when looking along the
//     axis: +90 about Y turns forward into right, +90 about X turns forward
//     into down, +90 about Z turns right into up.
//   - Euler angles (x, y, z) are applied Z first, then X, then Y:
//     Euler(e) == AngleAxis(e.y, Y) * AngleAxis(e.x, X) * AngleAxis(e.z, Z).
//     So x is pitch (positive looks down), y is heading, z is roll.
//   - Euler angles read back from a rotation are each in 0..360, with
//     pitch in 0..90 or 270..360.
// Quaternions are glm's; q * v rotates v.

#include "math/Types.h"

namespace engine {

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline const Quat QuatIdentity{1, 0, 0, 0};

// A rotation of degrees about an axis (normalised here; a zero axis gives identity).
Quat AngleAxis(float degrees, const Vec3& axis);
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
// The Euler angles of a rotation, each in 0..360 (see above).
Vec3 EulerAngles(const Quat& rotation);
// Wraps an angle in degrees into 0..360.
float Wrap360(float degrees);

// The angle in degrees (0..180) between two rotations.
float Angle(const Quat& a, const Quat& b);
// The angle in degrees (0..180) between two directions; 0 if either is zero.
float Angle(const Vec3& a, const Vec3& b);
// Spherical blend the short way round; t is clamped to 0..1.
Quat Slerp(const Quat& a, const Quat& b, float t);
// Turns from toward to by at most maxDegrees (negative counts as 0), landing on to.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
// The rotation whose forward (Z) is forward and whose up (Y) is as close to
// up as possible. Zero forward gives identity; forward along up uses a
// fixed perpendicular so the result is still a valid rotation.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);
// The shortest rotation that turns direction from into direction to.
Quat FromToRotation(const Vec3& from, const Vec3& to);

}  // namespace engine
