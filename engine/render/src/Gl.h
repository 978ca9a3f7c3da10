#pragma once
// OpenGL 3.3 core declarations. Mesa's libGL exports every entry point, so the
// prototypes are used directly rather than loaded one by one.

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>

#include <cstddef>

namespace engine::gl {

// Turns on vertex attribute `index` as `components` floats at `offset` bytes
// into each vertex of `stride` bytes, in the bound array buffer.
inline void FloatAttribute(GLuint index, GLint components, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes a buffer offset as a pointer
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
}

}  // namespace engine::gl
