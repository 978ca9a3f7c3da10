/*
 * Runs the window system's start-up steps in a fixed order.
 */
#include "WindowsPackage/impl/WindowsInitializeCommand.h"

#include "core/Log.h"

namespace WindowsPackage {

void WindowsInitializeCommand::Execute() {
    Retain();
    engine::Log::Info("[AppContext] Windows Manager Command Begin");
    CacheModel->Initialize();
    WindowService->Initialize();
    CacheService->UpdateWindowCache();
    // Dispatched last, so listeners find the registry, service and cache already set up.
    InitializedSignal->Dispatch();
    engine::Log::Info("[AppContext] Windows Manager Command End");
    Release();
}

}  // namespace WindowsPackage
