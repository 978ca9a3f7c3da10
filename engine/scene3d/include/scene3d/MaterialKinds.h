#pragma once
// MaterialKinds: how the drawing shades a material, given as data by the
// program, so that the engine knows no shader or property names of its own.
//
// A table lists material kinds. A material belongs to the first kind one of
// whose name parts its shader name contains, else to the table's fallback.
// A kind picks one of the engine's shadings and binds material properties to
// the shading's inputs: for each input, the first bound property the
// material has feeds it; with none, the base colour is white, the floats are
// 0 and there is no texture.
//
// engine.Extension<MaterialKinds>() holds an engine's table; until one is
// installed, every material is lit, white and untextured.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Engine.h"
#include "math/Types.h"
#include "scene3d/PropertyKey.h"

namespace engine {

class Material;

// The engine's shadings of a mesh.
enum class Shading {
    Lit,      // a fixed sun and an ambient part; a rim light on the edges
    Rolling,  // lit, its surface raised and lowered along the world's x + z in game time
};

// What a material property can feed.
enum class ShadingInput {
    BaseColor,      // colour: multiplies the texture; its alpha makes a mesh see-through
    Texture,        // texture: the picture's resource path
    RimPower,       // float: how bright the rim light is
    RollSpeed,      // float: phase per second of game time
    RollFrequency,  // float: phase per world unit
    RollAmplitude,  // float: height of the roll in world units
};

class PropertyBinding {
  public:
    PropertyBinding(ShadingInput input, std::string_view property)
        : _input(input), _key(property), _property(property) {}

    ShadingInput Input() const { return _input; }
    PropertyKey Key() const { return _key; }
    const std::string& Property() const { return _property; }

  private:
    ShadingInput _input;
    PropertyKey _key;
    std::string _property;
};

// What a material gives the shading inputs other than its texture.
struct ShadingValues {
    Color baseColor = Color::White();
    float rimPower = 0;
    float rollSpeed = 0;
    float rollFrequency = 0;
    float rollAmplitude = 0;
};

struct MaterialKind {
    std::string name;
    std::vector<std::string> shaderNameParts;  // unused in the fallback
    Shading shading = Shading::Lit;
    std::vector<PropertyBinding> bindings;  // in order of preference within an input

    // Reads by keys only: cheap enough for every mesh of every frame.
    ShadingValues Read(const Material& material) const;
    // Empty when no bound texture property is set.
    const std::string& TexturePicture(const Material& material) const;
};

struct MaterialKindTable {
    MaterialKind fallback;
    std::vector<MaterialKind> kinds;
};

class MaterialKinds final : public EngineExtension {
  public:
    static constexpr int Fallback = -1;

    explicit MaterialKinds(Engine&) {}

    void Install(MaterialKindTable table);
    // Changes with every Install, so whoever kept kinds per material looks again.
    uint32_t Revision() const { return _revision; }

    // The index of the kind of a shader name, or Fallback. Compares text:
    // look once per material, not per frame.
    int Find(std::string_view shader) const;
    const MaterialKind& At(int index) const;

  private:
    MaterialKindTable _table;
    uint32_t _revision = 0;
};

}  // namespace engine
