/*
 * Ends the program when a dead handle is followed, first printing its type and whether it was
 * never set or outlived its object.
 */
#include "core/Handle.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine::detail {

void DeadHandle(std::string_view pretty, bool everSet) {
    const std::string type = DottedFromPretty(pretty);
    const char* cause = everSet ? "its object was destroyed (keep the handle and check it before use)"
                                : "it was never set (was the object created and assigned?)";
    std::fprintf(stderr, "Handle<%s> followed, but %s\n", type.c_str(), cause);
    // abort need not flush streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine::detail
