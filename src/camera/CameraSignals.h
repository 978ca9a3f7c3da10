#pragma once
// The camera signals, one instance of each per context (IdleCameraInstaller):
//   MoveToCameraSignal          world position, seconds: the mover's timed move
//   ZoomToCameraSignal          zoom, seconds, delay in seconds, and the signal
//                               to dispatch when the zoom begins: the timed zoom
//   ZoomToDefoultCameraSignal   zoom: a smooth zoom to that value

#include <memory>
#include <utility>

#include "core/Event.h"
#include "inject/Signal.h"
#include "math/Types.h"

namespace Core::Camera {

// The signal a timed zoom dispatches as it begins. It keeps the links of its
// one-time listeners itself, so whoever adds one need not outlive the zoom.
class ZoomStartSignal : public engine::inject::Signal<> {
  public:
    void AddOnceListener(Listener listener) { _links += AddOnce(std::move(listener)); }

  private:
    engine::Connections _links;
};

class MoveToCameraSignal : public engine::inject::Signal<engine::Vec3, float> {};
class ZoomToCameraSignal
    : public engine::inject::Signal<float, float, float, std::shared_ptr<ZoomStartSignal>> {};
class ZoomToDefoultCameraSignal : public engine::inject::Signal<float> {};

}  // namespace Core::Camera
