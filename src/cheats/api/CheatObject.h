#pragma once
// CheatObject: a shared reference to an object of any type, with its exact
// type kept for checked access. Cheat-class instances and values of kinds the
// cheat system has no name for travel as CheatObject.

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/TypeName.h"
#include "inject/InjectionBinder.h"

namespace cheats {

class CheatObject {
  public:
    CheatObject() = default;

    template <class T>
    static CheatObject Of(std::shared_ptr<T> object) {
        CheatObject made;
        if (object) {
            made._type = &typeid(T);
            made._object = std::move(object);
            if constexpr (requires(T & t, engine::inject::Injector & in) { t.Inject(in); }) {
                made._inject = [](void* self, engine::inject::InjectionBinder& binder) {
                    binder.InjectInto(*static_cast<T*>(self));
                };
            }
        }
        return made;
    }

    // The object when it is exactly a T, else null.
    template <class T>
    T* As() const {
        return _object && *_type == typeid(T) ? static_cast<T*>(_object.get()) : nullptr;
    }
    template <class T>
    std::shared_ptr<T> Share() const {
        return As<T>() != nullptr ? std::static_pointer_cast<T>(_object) : nullptr;
    }

    explicit operator bool() const { return _object != nullptr; }
    // Gives the object its collaborators from the binder when its class
    // takes them (has Inject(Injector&)); false when it takes none.
    bool InjectFrom(engine::inject::InjectionBinder& binder) const {
        if (_inject == nullptr) {
            return false;
        }
        _inject(_object.get(), binder);
        return true;
    }
    // Dotted type name of the object ("" for none).
    std::string TypeName() const { return _object ? engine::TypeNameOf(*_type) : std::string(); }

    friend bool operator==(const CheatObject& a, const CheatObject& b) { return a._object == b._object; }

  private:
    std::shared_ptr<void> _object;
    const std::type_info* _type = nullptr;
    void (*_inject)(void*, engine::inject::InjectionBinder&) = nullptr;
};

}  // namespace cheats
