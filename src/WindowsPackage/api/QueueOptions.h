#pragma once
// QueueOptions: what an open request does when its layer already shows a
// window (the window service's queue policy).

#include <cstdint>

namespace WindowsPackage {

enum class QueueOptions : int32_t {
    None = 0,         // dropped
    Queued = 1,       // waits until the layer is free
    Force = 2,        // forgets what waits, replaces the shown window
    ForceQueued = 3,  // shows at once, brings the shown window back afterwards
};

}  // namespace WindowsPackage
