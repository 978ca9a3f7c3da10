/*
 * Gives installers a default log text taken from their type.
 */
#include "framework/IInstaller.h"

#include "core/TypeName.h"

namespace Core::Installers {

std::string IInstaller::Describe() const {
    return engine::TypeNameOfObject(*this);
}

}  // namespace Core::Installers
