/*
 * Binds the interface to the Android record through a pointer sharing its ownership.
 */
#include "framework/config/GeneralConfigInstaller.h"

namespace Core::Config {

void GeneralConfigInstaller::MapInjections() {
    InjectionBinder().Bind<IGeneralConfig>().ToValue(std::static_pointer_cast<IGeneralConfig>(_android));
}

}  // namespace Core::Config
