/*
 * Runs frames until quit or until an unscaled-time deadline, fixed on entry; a quit already
 * requested gives 0 frames.
 */
#include "backend/Backend.h"

#include "core/Engine.h"

namespace engine {

int64_t Backend::Run(std::optional<double> seconds) {
    const double end = seconds ? _engine.GetTime().unscaledTime + *seconds : 0.0;
    int64_t frames = 0;
    while (!_engine.QuitRequested() && (!seconds || !TimeReached(_engine.GetTime().unscaledTime, end))) {
        RunFrame();
        ++frames;
    }
    return frames;
}

}  // namespace engine
