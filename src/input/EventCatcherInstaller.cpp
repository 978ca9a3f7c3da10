/*
 * Binds the pointer signals as single instances, so that senders and listeners in the same context
 * share one object per signal.
 */
#include "input/EventCatcherInstaller.h"

#include "input/PointerSignals.h"

namespace Core::Input {

void EventCatcherInstaller::MapInjections() {
    InjectionBinder().Bind<OnPointerDownSignal>().AsSingle();
    InjectionBinder().Bind<OnPointerUpSignal>().AsSingle();
    InjectionBinder().Bind<OnDragSignal>().AsSingle();
    InjectionBinder().Bind<OnScrollSignal>().AsSingle();
    InjectionBinder().Bind<OnClickSignal>().AsSingle();
}

}  // namespace Core::Input
