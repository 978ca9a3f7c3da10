#pragma once
// WindowTypeTable: the window classes that a type name in the window registry
// file may name, by their dotted full name ("Game.UI.UpgradeUIView"). Made
// with the classes of the window templates in the engine's resource folder
// "Windows"; more may be registered.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "WindowsPackage/api/WindowType.h"
#include "core/Engine.h"
#include "core/Resources.h"
#include "inject/Injector.h"

namespace WindowsPackage {

class WindowTypeTable {
  public:
    std::shared_ptr<engine::Engine> Engine;  // optional: the resources to read the templates from

    void Inject(engine::inject::Injector& in) { in.Optional(Engine); }
    void PostConstruct();

    void Register(const WindowType& type);
    template <class T>
    void Register() {
        Register(WindowType::Of<T>());
    }
    // Every window class of the templates under "Windows".
    void RegisterTemplates(const engine::Resources& resources);
    std::optional<WindowType> Find(std::string_view fullName) const;
    size_t Size() const { return _types.size(); }

  private:
    std::map<std::string, WindowType, std::less<>> _types;
};

}  // namespace WindowsPackage
