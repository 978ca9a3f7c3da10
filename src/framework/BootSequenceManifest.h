#pragma once
// BootSequenceManifest: the boot command types of one context in execution
// order, grouped by the installer that contributed them, with the cursor the
// logging steps advance.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "inject/CommandType.h"

namespace Core::Installers {

class IInstaller;

struct PackageManifest {
    const IInstaller* Installer = nullptr;  // none for the initial package; used only as an identity
    std::vector<engine::inject::CommandType> CommandList;
    void Add(engine::inject::CommandType type) { CommandList.push_back(std::move(type)); }
};

class BootSequenceManifest {
  public:
    BootSequenceManifest() : _packages(1) {}

    const std::vector<engine::inject::CommandType>& CommandList() const { return _commandList; }
    const std::vector<PackageManifest>& Packages() const { return _packages; }

    int Cursor() const { return _cursor; }
    void SetCursor(int cursor) { _cursor = cursor; }
    int Count() const { return _count; }
    // (cursor, count)
    std::pair<int, int> Current() const { return {_cursor, _count}; }
    double LastTime = 0;  // real seconds since start at the previous logging step

    BootSequenceManifest& Add(engine::inject::CommandType type);
    BootSequenceManifest& Add(const IInstaller& installer);
    // The type at index, or nothing for any index outside the list.
    std::optional<engine::inject::CommandType> TryGetCommandType(int index) const;

  private:
    std::vector<engine::inject::CommandType> _commandList;
    std::vector<PackageManifest> _packages;  // the last one is the current package
    int _cursor = 0;
    int _count = 0;
};

}  // namespace Core::Installers
