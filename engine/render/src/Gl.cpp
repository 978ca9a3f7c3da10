/*
 * Tells OpenGL ES from desktop OpenGL by the version string's prefix; an empty string counts as
 * desktop.
 */
#include "Gl.h"

#include <cstring>

namespace engine::gl {

const char* ContextVersion() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version != nullptr ? version : "";
}

Dialect CurrentDialect() {
    return std::strncmp(ContextVersion(), "OpenGL ES", 9) == 0 ? Dialect::Es : Dialect::Desktop;
}

}  // namespace engine::gl
