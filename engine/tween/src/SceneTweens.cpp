/*
 * Ready-made tweens for transforms, cameras and materials. Each function pairs a getter with a
 * setter and hands both to To, which adds the tween to the engine's manager and returns it for
 * further setup. The start value is captured when the tween begins, after its delay, not when the
 * function is called. The lambdas hold bare pointers, so they rely on the target handle to end the
 * tween once the object is gone.
 */
#include "tween/SceneTweens.h"

namespace engine::tween {

Tween<Vec3>& MoveTo(Transform& transform, const Vec3& position, float seconds) {
    Transform* t = &transform;
    return To(
        transform, [t] { return t->Position(); }, [t](const Vec3& v) { t->SetPosition(v); }, position,
        seconds);
}

Tween<Vec3>& LocalMoveTo(Transform& transform, const Vec3& position, float seconds) {
    Transform* t = &transform;
    return To(
        transform, [t] { return t->LocalPosition(); }, [t](const Vec3& v) { t->SetLocalPosition(v); },
        position, seconds);
}

Tween<Quat>& RotateTo(Transform& transform, const Vec3& eulerDegrees, float seconds) {
    Transform* t = &transform;
    // The angles become one rotation, reached the shortest way: from no rotation, 350 degrees
    // about one axis plays as 10 degrees backwards, and whole turns are lost.
    return To(
        transform, [t] { return t->Rotation(); }, [t](const Quat& q) { t->SetRotation(q); },
        Euler(eulerDegrees), seconds);
}

Tween<Quat>& LocalRotateTo(Transform& transform, const Vec3& eulerDegrees, float seconds) {
    Transform* t = &transform;
    return To(
        transform, [t] { return t->LocalRotation(); }, [t](const Quat& q) { t->SetLocalRotation(q); },
        Euler(eulerDegrees), seconds);
}

Tween<Vec3>& ScaleTo(Transform& transform, const Vec3& scale, float seconds) {
    Transform* t = &transform;
    return To(
        transform, [t] { return t->LocalScale(); }, [t](const Vec3& v) { t->SetLocalScale(v); }, scale,
        seconds);
}

Tween<float>& FieldOfViewTo(Camera& camera, float degrees, float seconds) {
    Camera* c = &camera;
    return To(
        camera, [c] { return c->FieldOfView(); }, [c](float v) { c->SetFieldOfView(v); }, degrees, seconds);
}

Tween<float>& OrthographicSizeTo(Camera& camera, float halfHeight, float seconds) {
    Camera* c = &camera;
    return To(
        camera, [c] { return c->OrthographicSize(); }, [c](float v) { c->SetOrthographicSize(v); },
        halfHeight, seconds);
}

Tween<Color>& ColorTo(Engine& engine, Material& material, std::string_view property, const Color& color,
                      float seconds) {
    Material* m = &material;
    // The lambdas own copies of the name, because the tween outlives the call and a string_view
    // could dangle by then.
    return To(
        engine, Handle<Object>(m), [m, p = std::string(property)] { return m->GetColor(p); },
        [m, p = std::string(property)](const Color& c) { m->SetColor(p, c); }, color, seconds);
}

Tween<float>& FadeTo(Engine& engine, Material& material, std::string_view property, float alpha,
                     float seconds) {
    Material* m = &material;
    return To(
        engine, Handle<Object>(m), [m, p = std::string(property)] { return m->GetColor(p).a; },
        [m, p = std::string(property)](float a) {
            // The colour is read afresh on each step, so changes made to red, green and blue
            // meanwhile are kept; only alpha is overwritten.
            Color c = m->GetColor(p);
            c.a = a;
            m->SetColor(p, c);
        },
        alpha, seconds);
}

Tween<float>& FloatTo(Engine& engine, Material& material, std::string_view property, float value,
                      float seconds) {
    Material* m = &material;
    return To(
        engine, Handle<Object>(m), [m, p = std::string(property)] { return m->GetFloat(p); },
        [m, p = std::string(property)](float v) { m->SetFloat(p, v); }, value, seconds);
}

}  // namespace engine::tween
