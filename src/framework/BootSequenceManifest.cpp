/*
 * Records each command twice, in a flat list for lookup by position and in the current package;
 * adding an installer opens the package that later commands join.
 */
#include "framework/BootSequenceManifest.h"

namespace Core::Installers {

BootSequenceManifest& BootSequenceManifest::Add(engine::inject::CommandType type) {
    // Copies the type, since the next line moves from it.
    _packages.back().Add(type);
    _commandList.push_back(std::move(type));
    ++_count;
    return *this;
}

BootSequenceManifest& BootSequenceManifest::Add(const IInstaller& installer) {
    _packages.push_back(PackageManifest{&installer, {}});
    return *this;
}

std::optional<engine::inject::CommandType> BootSequenceManifest::TryGetCommandType(int index) const {
    if (index < 0 || index >= static_cast<int>(_commandList.size())) {
        return std::nullopt;
    }
    return _commandList[static_cast<size_t>(index)];
}

}  // namespace Core::Installers
