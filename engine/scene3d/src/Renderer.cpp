/*
 * Ties a mesh to a list of materials, whose front entry is the one the single-material calls read
 * and write. Building from a primitive kind creates a fresh mesh.
 */
#include "scene3d/Renderer.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
    : Drawable(Kind::Mesh), _mesh(std::move(mesh)) {
    SetMaterial(std::move(material));
}

MeshRenderer::MeshRenderer(MeshKind primitive, std::shared_ptr<Material> material)
    : MeshRenderer(Mesh::Primitive(primitive), std::move(material)) {}

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial() const {
    static const std::shared_ptr<Material> none;
    return _materials.empty() ? none : _materials.front();
}

// Replaces the front entry only; further materials stay.
void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
    } else {
        _materials.front() = std::move(material);
    }
}

}  // namespace engine
