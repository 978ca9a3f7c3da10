#pragma once
// A linked vertex + fragment shader program. Compile or link errors are
// logged with the driver's message and leave the program unusable (0).

#include <string>
#include <string_view>

#include "Gl.h"

namespace engine::gl {

// The fragment stage of everything drawn as a picture tinted by its vertex
// colour (interface quads, sprites, particles): inputs fragmentUv and
// fragmentColor, sampler "picture".
inline constexpr const char* TintedPictureFragment = R"(#version 330 core
in vec2 fragmentUv;
in vec4 fragmentColor;
uniform sampler2D picture;
out vec4 outColor;
void main() {
    outColor = texture(picture, fragmentUv) * fragmentColor;
}
)";

class Program {
  public:
    Program(std::string_view name, const char* vertexSource, const char* fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Valid() const { return _id != 0; }
    void Use() const { glUseProgram(_id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

  private:
    GLuint _id = 0;
};

}  // namespace engine::gl
