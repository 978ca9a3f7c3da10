#pragma once
// The five pointer signals the pointer catcher re-broadcasts, one instance
// of each per context (EventCatcherInstaller). The event is the interface
// event system's record of the pointer at that moment.

#include "inject/Signal.h"
#include "ui/PointerEvent.h"

namespace Core::Input {

// A pointer pressed on the catcher.
class OnPointerDownSignal : public engine::inject::Signal<const engine::PointerEvent&> {};
// A pointer pressed on the catcher released, wherever it is.
class OnPointerUpSignal : public engine::inject::Signal<const engine::PointerEvent&> {};
// A pressed pointer moved past the drag threshold, every frame it moves.
class OnDragSignal : public engine::inject::Signal<const engine::PointerEvent&> {};
// The wheel turned over the catcher.
class OnScrollSignal : public engine::inject::Signal<const engine::PointerEvent&> {};
// A release with no drag of any pointer since the latest press of any pointer.
class OnClickSignal : public engine::inject::Signal<const engine::PointerEvent&> {};

}  // namespace Core::Input
