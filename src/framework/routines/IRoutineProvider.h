#pragma once
// IRoutineProvider: runs routines across frames for plain services.

#include "core/Routine.h"

namespace Core::Utilities {

class IRoutineProvider {
  public:
    virtual ~IRoutineProvider() = default;
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
    virtual void StopRoutine(engine::RoutineHandle handle) = 0;
    // Stops every routine started through this provider.
    virtual void StopAllRoutines() = 0;
};

}  // namespace Core::Utilities
