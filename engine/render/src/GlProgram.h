#pragma once
// A linked vertex + fragment shader program. Sources are written once for
// both APIs, without a #version line: the program puts the prelude of the
// current context's dialect (the GLSL version, and for ES the precision)
// before them. Compile or link errors are logged with the driver's message
// and leave the program unusable (0).
//
// Uniform locations are looked up once, when the program links: the caller
// names its uniforms by an enumeration and a list of their names in the same
// order, and reads a location back by the enumerator.

#include <cassert>
#include <span>
#include <string_view>
#include <vector>

#include "Gl.h"

namespace engine::gl {

// The fragment stage of everything drawn as a picture tinted by its vertex
// colour (interface quads, sprites, particles): inputs fragmentUv and
// fragmentColor, sampler "picture".
inline constexpr const char* TintedPictureFragment = R"(
in vec2 fragmentUv;
in vec4 fragmentColor;
uniform sampler2D picture;
out vec4 outColor;
void main() {
    outColor = texture(picture, fragmentUv) * fragmentColor;
}
)";

// The lines a source of either dialect starts with.
const char* ShaderPrelude(Dialect dialect);

class Program {
  public:
    Program(std::string_view name, const char* vertexSource, const char* fragmentSource,
            std::span<const char* const> uniforms = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Valid() const { return _id != 0; }
    void Use() const { glUseProgram(_id); }
    // The location of the uniform named at this place of the list given at
    // construction (-1 when the program does not use it).
    template <class Name>
    GLint operator[](Name uniform) const {
        assert(static_cast<size_t>(uniform) < _locations.size() && "a uniform the program was not given");
        return _locations[static_cast<size_t>(uniform)];
    }
    // A look-up in the driver: for set-up, not for every frame.
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

  private:
    GLuint _id = 0;
    std::vector<GLint> _locations;
};

}  // namespace engine::gl
