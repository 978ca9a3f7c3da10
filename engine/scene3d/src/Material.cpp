#include "scene3d/Material.h"

namespace engine {

Material::Material(std::string name, std::string shader)
    : _name(std::move(name)), _shader(std::move(shader)) {}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(_name, _shader);
    copy->_colors = _colors;
    copy->_floats = _floats;
    copy->_textures = _textures;
    return copy;
}

Color Material::GetColor(std::string_view property) const {
    auto it = _colors.find(property);
    return it != _colors.end() ? it->second : Color::Clear();
}

void Material::SetColor(std::string_view property, const Color& color) {
    if (auto it = _colors.find(property); it != _colors.end()) {
        it->second = color;
    } else {
        _colors.emplace(std::string(property), color);
    }
}

float Material::GetFloat(std::string_view property) const {
    auto it = _floats.find(property);
    return it != _floats.end() ? it->second : 0.0f;
}

void Material::SetFloat(std::string_view property, float value) {
    if (auto it = _floats.find(property); it != _floats.end()) {
        it->second = value;
    } else {
        _floats.emplace(std::string(property), value);
    }
}

const std::string& Material::GetTexture(std::string_view property) const {
    static const std::string none;
    auto it = _textures.find(property);
    return it != _textures.end() ? it->second : none;
}

void Material::SetTexture(std::string_view property, std::string picture) {
    if (auto it = _textures.find(property); it != _textures.end()) {
        it->second = std::move(picture);
    } else {
        _textures.emplace(std::string(property), std::move(picture));
    }
}

}  // namespace engine
