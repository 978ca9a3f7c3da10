/*
 * Stores a material's colors, floats and texture names as three small lists searched by property
 * key. Setters take the property name, from which Put derives the key, while getters and the Has
 * methods take a ready key. A getter answers a missing property with a neutral value, so only the
 * Has methods tell an unset property from one set to that value.
 */
#include "scene3d/Material.h"

#include <cassert>

namespace engine {

namespace {

// The pointer goes into the vector, so a later Put that appends can leave it dangling.
template <class Value>
const MaterialProperty<Value>* Find(const std::vector<MaterialProperty<Value>>& properties, PropertyKey key) {
    for (const MaterialProperty<Value>& property : properties) {
        if (property.key == key) {
            return &property;
        }
    }
    return nullptr;
}

template <class Value>
void Put(std::vector<MaterialProperty<Value>>& properties, std::string_view name, Value value) {
    const PropertyKey key(name);
    for (MaterialProperty<Value>& property : properties) {
        if (property.key == key) {
            // Lookups compare keys alone, so two names with one key would overwrite each other's
            // value.
            assert(property.name == name && "two material property names share a key: rename one");
            property.value = std::move(value);
            return;
        }
    }
    properties.push_back({key, std::string(name), std::move(value)});
}

}  // namespace

Material::Material(std::string name, std::string shader)
    : _name(std::move(name)), _shader(std::move(shader)) {}

// The copy owns its lists, so later changes to either material do not reach the other. The texture
// revision is not carried over.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(_name, _shader);
    copy->_colors = _colors;
    copy->_floats = _floats;
    copy->_textures = _textures;
    return copy;
}

Color Material::GetColor(PropertyKey property) const {
    const auto* found = Find(_colors, property);
    return found != nullptr ? found->value : Color::Clear();
}

void Material::SetColor(std::string_view property, const Color& color) {
    Put(_colors, property, color);
}

bool Material::HasColor(PropertyKey property) const {
    return Find(_colors, property) != nullptr;
}

float Material::GetFloat(PropertyKey property) const {
    const auto* found = Find(_floats, property);
    return found != nullptr ? found->value : 0.0f;
}

void Material::SetFloat(std::string_view property, float value) {
    Put(_floats, property, value);
}

bool Material::HasFloat(PropertyKey property) const {
    return Find(_floats, property) != nullptr;
}

const std::string& Material::GetTexture(PropertyKey property) const {
    // A static gives the returned reference something lasting to point to when the property is
    // missing.
    static const std::string none;
    const auto* found = Find(_textures, property);
    return found != nullptr ? found->value : none;
}

void Material::SetTexture(std::string_view property, std::string picture) {
    Put(_textures, property, std::move(picture));
    // Counts every call, even one that sets the same picture, so a changed number means textures
    // may have changed.
    ++_textureRevision;
}

bool Material::HasTexture(PropertyKey property) const {
    return Find(_textures, property) != nullptr;
}

}  // namespace engine
