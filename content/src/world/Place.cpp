/*
 * Each call works straight on the engine node the place points to. At, Turned and Scaled overwrite
 * the earlier value, so their order does not matter, while Shows, Box and Plays add a component at
 * each call.
 */
#include "world/Place.h"

#include "scene3d/Collider.h"
#include "scene3d/Renderer.h"
#include "scene3d/Transform.h"

namespace content::world {

Place Place::Add(std::string name) const {
    // The new place keeps only a pointer to the child, which the tree holds, so it must not be
    // used once the node is gone.
    engine::Node& child = _node->AddChild(std::move(name));
    engine::Transform::Ensure(child);
    return Place(child);
}

Place& Place::At(const engine::Vec3& position) {
    engine::Transform::Ensure(*_node).SetLocalPosition(position);
    return *this;
}

Place& Place::Turned(const engine::Vec3& degrees) {
    engine::Transform::Ensure(*_node).SetLocalEulerAngles(degrees);
    return *this;
}

Place& Place::Scaled(const engine::Vec3& scale) {
    engine::Transform::Ensure(*_node).SetLocalScale(scale);
    return *this;
}

Place& Place::Shows(std::shared_ptr<const engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
    _node->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return *this;
}

Place& Place::Box(const engine::Vec3& size, const engine::Vec3& center) {
    _node->AddComponent<engine::BoxCollider>(size, center);
    return *this;
}

Place& Place::Plays(std::vector<engine::ClipRef> clips, bool automatically) {
    _node->AddComponent<engine::Animation>(std::move(clips), automatically);
    return *this;
}

Place& Place::Hidden() {
    _node->SetActive(false);
    return *this;
}

}  // namespace content::world
