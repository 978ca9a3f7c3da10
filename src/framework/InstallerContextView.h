#pragma once
// InstallerContextView: the context view of a boot scene, with its authored
// list of installers. Their order gives their default priority: the first
// listed gets the highest.

#include <vector>

#include "core/Handle.h"
#include "framework/Installer.h"
#include "inject/ContextView.h"

namespace Core::Installers {

class InstallerContextView : public engine::inject::ContextView {
  public:
    bool AutoMapping = true;
    std::vector<engine::Handle<Installer>> Installers;
};

}  // namespace Core::Installers
