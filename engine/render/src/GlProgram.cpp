#include "GlProgram.h"

#include "core/Log.h"

namespace engine::gl {

namespace {

GLuint Compile(std::string_view name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char message[1024] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        Log::Error("Shader " + std::string(name) + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   " does not compile: " + message);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

Program::Program(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex != 0 && fragment != 0) {
        _id = glCreateProgram();
        glAttachShader(_id, vertex);
        glAttachShader(_id, fragment);
        glLinkProgram(_id);
        GLint ok = 0;
        glGetProgramiv(_id, GL_LINK_STATUS, &ok);
        if (ok == 0) {
            char message[1024] = {};
            glGetProgramInfoLog(_id, sizeof message, nullptr, message);
            Log::Error("Shader " + std::string(name) + " does not link: " + message);
            glDeleteProgram(_id);
            _id = 0;
        }
    }
    glDeleteShader(vertex);
    glDeleteShader(fragment);
}

Program::~Program() {
    glDeleteProgram(_id);
}

}  // namespace engine::gl
