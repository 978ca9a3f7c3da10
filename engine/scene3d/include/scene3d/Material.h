#pragma once
// Material: how a surface is shaded, as named properties the drawing code and
// the game read and write ("_MainColor", "_MatCapPower", "_Speed", "_MainTex").
// Materials are shared: renderers and views hold a std::shared_ptr; tweens
// name one by Handle<Object>, so a freed material stops its tweens.
//
// Reading a property that was never set gives its zero value (clear colour,
// 0, no texture); Has* tells the difference.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/Handle.h"
#include "math/Types.h"

namespace engine {

class Material final : public Object {
  public:
    // The property the main texture of a material lives in.
    static constexpr std::string_view MainTexture = "_MainTex";

    explicit Material(std::string name = "Material", std::string shader = "Standard");
    static std::shared_ptr<Material> Make(std::string name = "Material", std::string shader = "Standard") {
        return std::make_shared<Material>(std::move(name), std::move(shader));
    }
    // An independent copy with the same properties.
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return _name; }
    const std::string& Shader() const { return _shader; }

    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& color);
    bool HasColor(std::string_view property) const { return _colors.contains(property); }

    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    bool HasFloat(std::string_view property) const { return _floats.contains(property); }

    // Textures are named by their picture's resource path.
    const std::string& GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::string picture);
    bool HasTexture(std::string_view property) const { return _textures.contains(property); }
    const std::string& MainTexturePicture() const { return GetTexture(MainTexture); }
    void SetMainTexture(std::string picture) { SetTexture(MainTexture, std::move(picture)); }

    // Every property, for the drawing code.
    const std::map<std::string, Color, std::less<>>& Colors() const { return _colors; }
    const std::map<std::string, float, std::less<>>& Floats() const { return _floats; }
    const std::map<std::string, std::string, std::less<>>& Textures() const { return _textures; }

  private:
    std::string _name;
    std::string _shader;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, std::string, std::less<>> _textures;
};

}  // namespace engine
