/*
 * Makes each frame a single engine step, skipped once quit is requested, and answers every capture
 * with a logged failure.
 */
#include "backend/HeadlessBackend.h"

#include "core/Engine.h"
#include "core/Log.h"

namespace engine {

void HeadlessBackend::RunFrame() {
    if (!GetEngine().QuitRequested()) {
        GetEngine().Step();
    }
}

bool HeadlessBackend::Capture(const std::filesystem::path& png) {
    Log::Error("Cannot capture the screen to " + png.string() + ": running headless");
    return false;
}

}  // namespace engine
