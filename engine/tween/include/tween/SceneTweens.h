#pragma once
// Ready-made tweens of scene objects, built on the generic To (Tweens.h).
// Each reads its start value when it starts (after any delay), names its
// object as target (so KillTweensOf stops them and a destroyed object stops
// them quietly) and uses the default ease unless told otherwise.
//
//   MoveTo / LocalMoveTo         a Transform's world / local position
//   RotateTo / LocalRotateTo     its world / local rotation toward Euler
//                                angles, the shortest way round
//   ScaleTo                      its local scale
//   FieldOfViewTo                a Camera's vertical field of view
//   OrthographicSizeTo           a Camera's orthographic half-height
//   ColorTo / FadeTo / FloatTo   a Material's colour, a colour's alpha, a float

#include <string>
#include <string_view>

#include "scene3d/Camera.h"
#include "scene3d/Material.h"
#include "scene3d/Transform.h"
#include "tween/Tweens.h"

namespace engine::tween {

Tween<Vec3>& MoveTo(Transform& transform, const Vec3& position, float seconds);
Tween<Vec3>& LocalMoveTo(Transform& transform, const Vec3& position, float seconds);
Tween<Quat>& RotateTo(Transform& transform, const Vec3& eulerDegrees, float seconds);
Tween<Quat>& LocalRotateTo(Transform& transform, const Vec3& eulerDegrees, float seconds);
Tween<Vec3>& ScaleTo(Transform& transform, const Vec3& scale, float seconds);

Tween<float>& FieldOfViewTo(Camera& camera, float degrees, float seconds);
Tween<float>& OrthographicSizeTo(Camera& camera, float halfHeight, float seconds);

// Materials are not components: the engine is named. The tween does not
// keep the material alive.
Tween<Color>& ColorTo(Engine& engine, Material& material, std::string_view property, const Color& color,
                      float seconds);
Tween<float>& FadeTo(Engine& engine, Material& material, std::string_view property, float alpha,
                     float seconds);
Tween<float>& FloatTo(Engine& engine, Material& material, std::string_view property, float value,
                      float seconds);

}  // namespace engine::tween
