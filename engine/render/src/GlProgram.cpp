/*
 * Builds one GL program from a vertex and a fragment source. The constructor does all the work in
 * order: it compiles both stages behind the prelude of the current dialect, links them, then looks
 * up the named uniforms, so a GL context must be current by then. A failure at either step is
 * logged and leaves the id at 0, which Valid() reports, and the locations at -1.
 */
#include "GlProgram.h"

#include <cassert>
#include <string>

#include "core/Log.h"

namespace engine::gl {

namespace {

// A version line of a source's own would come after the prelude's.
[[maybe_unused]] bool HasVersionLine(std::string_view source) {
    const size_t start = source.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && source.substr(start).starts_with("#version");
}

GLuint Compile(std::string_view name, GLenum kind, const char* prelude, const char* source) {
    assert(!HasVersionLine(source) &&
           "a shader source with a #version line: drop it, the program puts the context's first");
    GLuint shader = glCreateShader(kind);
    // GL joins both strings into one source; with no lengths given, each is read up to its
    // terminating zero.
    const char* parts[2] = {prelude, source};
    glShaderSource(shader, 2, parts, nullptr);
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

const char* ShaderPrelude(Dialect dialect) {
    // ES fragment stages have no default float precision; high precision keeps
    // the water's phase and the light's falloff as exact as on the desktop.
    return dialect == Dialect::Es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                  : "#version 330 core\n";
}

Program::Program(std::string_view name, const char* vertexSource, const char* fragmentSource,
                 std::span<const char* const> uniforms)
    : _locations(uniforms.size(), -1) {
    const char* prelude = ShaderPrelude(CurrentDialect());
    GLuint vertex = Compile(name, GL_VERTEX_SHADER, prelude, vertexSource);
    GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    // Both stages are compiled before this test, so errors in both are logged in one run.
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
    // Deleting an attached shader only marks it: GL frees it together with the program. A stage
    // that failed is 0 here, which GL ignores.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (_id != 0) {
        for (size_t i = 0; i < uniforms.size(); ++i) {
            _locations[i] = glGetUniformLocation(_id, uniforms[i]);
        }
    }
}

Program::~Program() {
    // GL ignores 0, so a program that never linked needs no test.
    glDeleteProgram(_id);
}

}  // namespace engine::gl
