#pragma once
// WindowType: the identity of a window class, compared by exact class (a
// subclass is another window type). Empty when no class is named.
// FullName is the dotted qualified name ("Game.UI.UpgradeUIView"), Name the
// bare one ("UpgradeUIView").

#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "core/TypeName.h"

namespace WindowsPackage {

class WindowType {
  public:
    WindowType() = default;

    template <class T>
    static WindowType Of() {
        return WindowType(typeid(T), engine::TypeName<T>());
    }
    // The run-time class of an object.
    static WindowType FromTypeInfo(const std::type_info& type) {
        return WindowType(type, engine::TypeNameOf(type));
    }

    bool IsValid() const { return _type.has_value(); }
    explicit operator bool() const { return IsValid(); }
    const std::string& FullName() const { return _name; }
    std::string Name() const { return engine::BareName(_name); }

    friend bool operator==(const WindowType& a, const WindowType& b) { return a._type == b._type; }
    friend bool operator<(const WindowType& a, const WindowType& b) { return a._type < b._type; }

  private:
    WindowType(const std::type_info& type, std::string name)
        : _type(std::type_index(type)), _name(std::move(name)) {}

    std::optional<std::type_index> _type;
    std::string _name;
};

}  // namespace WindowsPackage
