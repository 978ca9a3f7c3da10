#pragma once
// The project's version as the build was configured ("0.4.0"): the top
// project() line of the build is its one source.

#include <string_view>

namespace Core::Tools {

std::string_view ProjectVersion();

}  // namespace Core::Tools
