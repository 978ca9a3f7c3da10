/*
 * Hands out the version text set by the build.
 */
#include "tools/version/ProjectVersion.h"

namespace Core::Tools {

std::string_view ProjectVersion() {
    return GALLEON_PROJECT_VERSION;
}

}  // namespace Core::Tools
