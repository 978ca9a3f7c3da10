/*
 * Asks the C library twice to return its free heap memory.
 */
#include "framework/commands/ForceGCCollectCommand.h"

#include <malloc.h>

namespace Core::Commands {

void ForceGCCollectCommand::Execute() {
    for (int i = 0; i < 2; ++i) {
        malloc_trim(0);
    }
}

}  // namespace Core::Commands
