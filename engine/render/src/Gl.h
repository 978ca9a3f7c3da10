#pragma once
// OpenGL declarations for both APIs the renderer runs on: OpenGL 3.3 core
// (desktops) and OpenGL ES 3.0 (phones; Mesa offers it on desktops too). The
// code calls only what both have. Mesa's libGL exports every entry point, so
// the prototypes are used directly rather than loaded one by one; a phone
// build takes the ES headers and library of its platform instead.

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif
#if defined(__ANDROID__) || defined(GALLEON_GLES_HEADERS)
#include <GLES3/gl3.h>
#elif defined(__APPLE__) && TARGET_OS_IPHONE
#include <OpenGLES/ES3/gl.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif

#include <cstddef>

namespace engine::gl {

// Which of the two the current context speaks.
enum class Dialect { Desktop, Es };

// The current context's version string ("4.5 (Core Profile) Mesa ...",
// "OpenGL ES 3.0 Mesa ..."); empty without a context.
const char* ContextVersion();
// Read from that string, which an ES context starts with "OpenGL ES".
Dialect CurrentDialect();

// A byte offset into the bound buffer, in the pointer form OpenGL takes it in.
inline void* BufferOffset(size_t bytes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes a buffer offset as a pointer
    return reinterpret_cast<void*>(bytes);
}

// Turns on vertex attribute `index` as `components` floats at `offset` bytes
// into each vertex of `stride` bytes, in the bound array buffer.
inline void FloatAttribute(GLuint index, GLint components, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride, BufferOffset(offset));
}

}  // namespace engine::gl
