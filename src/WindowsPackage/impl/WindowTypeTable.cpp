/*
 * Maps full class names to window types, filled from the engine's templates after construction
 * when an engine is present.
 */
#include "WindowsPackage/impl/WindowTypeTable.h"

#include "WindowsPackage/api/WindowTemplate.h"

namespace WindowsPackage {

void WindowTypeTable::PostConstruct() {
    if (Engine) {
        RegisterTemplates(Engine->GetResources());
    }
}

void WindowTypeTable::Register(const WindowType& type) {
    if (type) {
        // A later type with the same full name replaces the earlier one.
        _types.insert_or_assign(type.FullName(), type);
    }
}

void WindowTypeTable::RegisterTemplates(const engine::Resources& resources) {
    for (const auto& [path, source] : resources.LoadAllTemplates(WindowsResourceFolder)) {
        // Templates without window metadata are not windows and are skipped.
        if (const auto* meta = source->Meta<WindowTemplateMeta>()) {
            Register(meta->Type);
        }
    }
}

std::optional<WindowType> WindowTypeTable::Find(std::string_view fullName) const {
    auto it = _types.find(fullName);
    if (it == _types.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace WindowsPackage
