#pragma once
// Material: how a surface is shaded, as named colour, float and texture
// properties that the program reads and writes; which of them the drawing
// uses is the engine's MaterialKinds table's business.
// Materials are shared: renderers and views hold a std::shared_ptr; tweens
// name one by Handle<Object>, so a freed material stops its tweens.
//
// Reading a property that was never set gives its zero value (clear colour,
// 0, no texture); Has* tells the difference. Properties are named by text or,
// where they are read every frame, by a PropertyKey made once.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Handle.h"
#include "math/Types.h"
#include "scene3d/PropertyKey.h"

namespace engine {

template <class Value>
struct MaterialProperty {
    PropertyKey key;
    std::string name;
    Value value;
};

class Material final : public Object {
  public:
    explicit Material(std::string name = "Material", std::string shader = "Standard");
    static std::shared_ptr<Material> Make(std::string name = "Material", std::string shader = "Standard") {
        return std::make_shared<Material>(std::move(name), std::move(shader));
    }
    // An independent copy with the same properties.
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return _name; }
    const std::string& Shader() const { return _shader; }

    Color GetColor(PropertyKey property) const;
    Color GetColor(std::string_view property) const { return GetColor(PropertyKey(property)); }
    void SetColor(std::string_view property, const Color& color);
    bool HasColor(PropertyKey property) const;
    bool HasColor(std::string_view property) const { return HasColor(PropertyKey(property)); }

    float GetFloat(PropertyKey property) const;
    float GetFloat(std::string_view property) const { return GetFloat(PropertyKey(property)); }
    void SetFloat(std::string_view property, float value);
    bool HasFloat(PropertyKey property) const;
    bool HasFloat(std::string_view property) const { return HasFloat(PropertyKey(property)); }

    // Textures are named by their picture's resource path.
    const std::string& GetTexture(PropertyKey property) const;
    const std::string& GetTexture(std::string_view property) const {
        return GetTexture(PropertyKey(property));
    }
    void SetTexture(std::string_view property, std::string picture);
    bool HasTexture(PropertyKey property) const;
    bool HasTexture(std::string_view property) const { return HasTexture(PropertyKey(property)); }
    // Changes whenever a texture is set, so whoever turned the pictures into
    // something of its own knows when to do it again.
    uint32_t TextureRevision() const { return _textureRevision; }

    // Every property, in the order first set.
    const std::vector<MaterialProperty<Color>>& Colors() const { return _colors; }
    const std::vector<MaterialProperty<float>>& Floats() const { return _floats; }
    const std::vector<MaterialProperty<std::string>>& Textures() const { return _textures; }

  private:
    std::string _name;
    std::string _shader;
    // A material has a handful of properties: a short list beats a map.
    std::vector<MaterialProperty<Color>> _colors;
    std::vector<MaterialProperty<float>> _floats;
    std::vector<MaterialProperty<std::string>> _textures;
    uint32_t _textureRevision = 0;
};

}  // namespace engine
