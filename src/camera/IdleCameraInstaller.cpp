/*
 * Binds the model and signals as single instances, so that the rig and the code that steers it
 * meet on the same objects.
 */
#include "camera/IdleCameraInstaller.h"

#include "camera/CameraSignals.h"
#include "camera/IdleCameraBehaviour.h"
#include "camera/IdleCameraModel.h"

namespace Core::Camera {

void IdleCameraInstaller::MapInjections() {
    auto& binder = InjectionBinder();
    // Loops until no binding is left; this has to come before the Bind below, or it would remove
    // the new one.
    while (binder.Unbind<IIdleCameraBehaviour>()) {
    }
    binder.Bind<IdleCameraModel>().AsSingle();
    binder.Bind<MoveToCameraSignal>().AsSingle();
    binder.Bind<ZoomToCameraSignal>().AsSingle();
    binder.Bind<ZoomToDefoultCameraSignal>().AsSingle();
    binder.Bind<IIdleCameraBehaviour>().To<IdleCameraBehaviour>().AsSingle().AcrossContexts();
}

}  // namespace Core::Camera
