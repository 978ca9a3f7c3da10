#pragma once
// Renderers: what the drawing code draws for a node. Data only; the backend
// reads them each frame from the engine's Drawables. A disabled renderer, or
// one on an inactive node, is not drawn.
//
//   MeshRenderer    a mesh (a primitive or a built one) and its materials
//   SpriteRenderer  a picture with a tint, facing the camera's plane

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene3d/Drawable.h"
#include "scene3d/Material.h"
#include "scene3d/Mesh.h"

namespace engine {

class MeshRenderer final : public Drawable {
  public:
    MeshRenderer() : Drawable(Kind::Mesh) {}
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material);
    MeshRenderer(MeshKind primitive, std::shared_ptr<Material> material);

    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

    // The first material, or null.
    Material* GetMaterial() const { return _materials.empty() ? nullptr : _materials.front().get(); }
    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& Materials() const { return _materials; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { _materials = std::move(materials); }

  private:
    std::shared_ptr<const Mesh> _mesh;
    std::vector<std::shared_ptr<Material>> _materials;
};

class SpriteRenderer final : public Drawable {
  public:
    SpriteRenderer() : Drawable(Kind::Sprite) {}
    explicit SpriteRenderer(std::string picture) : Drawable(Kind::Sprite), _picture(std::move(picture)) {}

    // The picture's resource path; empty draws nothing.
    const std::string& Picture() const { return _picture; }
    void SetPicture(std::string picture) {
        _picture = std::move(picture);
        ++_pictureRevision;
    }
    // Changes whenever the picture is set, so the drawing code looks it up
    // again only then.
    uint32_t PictureRevision() const { return _pictureRevision; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    // Higher orders are drawn over lower ones.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

  private:
    std::string _picture;
    uint32_t _pictureRevision = 0;
    Color _color = Color::White();
    bool _flipX = false;
    int _sortingOrder = 0;
};

}  // namespace engine
