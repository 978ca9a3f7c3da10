/*
 * Maps materials onto the inputs of the shading code by way of an installed table of kinds. Find
 * picks a kind index from the shader name, At turns the index into the kind, and the kind's
 * bindings say which material property feeds which input. Read collects the numeric and color
 * inputs, and TexturePicture finds the texture.
 */
#include "scene3d/MaterialKinds.h"

#include <cassert>

#include "scene3d/Material.h"

namespace engine {

namespace {

// Null marks the inputs that are not plain floats: Read handles the color itself, and leaves the
// texture to TexturePicture.
float* FloatFed(ShadingValues& values, ShadingInput input) {
    switch (input) {
        case ShadingInput::RimPower:
            return &values.rimPower;
        case ShadingInput::RollSpeed:
            return &values.rollSpeed;
        case ShadingInput::RollFrequency:
            return &values.rollFrequency;
        case ShadingInput::RollAmplitude:
            return &values.rollAmplitude;
        case ShadingInput::BaseColor:
        case ShadingInput::Texture:
            break;
    }
    return nullptr;
}

}  // namespace

ShadingValues MaterialKind::Read(const Material& material) const {
    ShadingValues values;
    // One pass over the bindings; an input once fed keeps its first property.
    unsigned fed = 0;
    for (const PropertyBinding& binding : bindings) {
        // One bit per input, so the shift relies on the enum having fewer values than an unsigned
        // has bits.
        const unsigned bit = 1u << static_cast<unsigned>(binding.Input());
        if ((fed & bit) != 0) {
            continue;
        }
        if (binding.Input() == ShadingInput::BaseColor) {
            if (material.HasColor(binding.Key())) {
                values.baseColor = material.GetColor(binding.Key());
                // Set only when the material has the property, so a later binding for the same
                // input can still serve as a substitute.
                fed |= bit;
            }
        } else if (float* value = FloatFed(values, binding.Input()); value != nullptr) {
            if (material.HasFloat(binding.Key())) {
                *value = material.GetFloat(binding.Key());
                fed |= bit;
            }
        }
    }
    return values;
}

const std::string& MaterialKind::TexturePicture(const Material& material) const {
    for (const PropertyBinding& binding : bindings) {
        if (binding.Input() == ShadingInput::Texture && material.HasTexture(binding.Key())) {
            return material.GetTexture(binding.Key());
        }
    }
    static const std::string none;
    return none;
}

// Indices handed out earlier refer to the old table; the revision lets their holders notice and
// call Find again.
void MaterialKinds::Install(MaterialKindTable table) {
    _table = std::move(table);
    ++_revision;
}

// Table order decides: the first kind with any part contained in the shader name wins, so narrower
// parts belong before broader ones. The match is case-sensitive.
int MaterialKinds::Find(std::string_view shader) const {
    for (size_t i = 0; i < _table.kinds.size(); ++i) {
        for (const std::string& part : _table.kinds[i].shaderNameParts) {
            if (shader.find(part) != std::string_view::npos) {
                return static_cast<int>(i);
            }
        }
    }
    return Fallback;
}

const MaterialKind& MaterialKinds::At(int index) const {
    if (index == Fallback) {
        return _table.fallback;
    }
    assert(index >= 0 && static_cast<size_t>(index) < _table.kinds.size() &&
           "a material kind index from before the last Install: look the kind up again");
    return _table.kinds[static_cast<size_t>(index)];
}

}  // namespace engine
