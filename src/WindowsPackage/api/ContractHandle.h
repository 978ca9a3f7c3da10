#pragma once
// ContractHandle<I>: a window or window manager kept past a call, through the
// contract it implements. It reads empty once the component behind it is
// freed, like engine::Handle. I must offer AsComponent().

#include "core/Component.h"
#include "core/Handle.h"

namespace WindowsPackage {

template <class I>
class ContractHandle {
  public:
    ContractHandle() = default;
    ContractHandle(std::nullptr_t) {}
    ContractHandle(I* object) {  // NOLINT(google-explicit-constructor): a handle is made from what it names
        if (object != nullptr) {
            _component = engine::Handle<engine::Component>(&object->AsComponent());
            _object = object;
        }
    }

    I* Get() const { return _component.IsValid() ? _object : nullptr; }
    bool IsValid() const { return _component.IsValid(); }
    explicit operator bool() const { return IsValid(); }
    I* operator->() const { return Get(); }

    // Same object, whether alive or not.
    friend bool operator==(const ContractHandle& a, const ContractHandle& b) {
        return a._object == b._object;
    }
    friend bool operator==(const ContractHandle& a, const I* b) { return a.Get() == b && b != nullptr; }

  private:
    engine::Handle<engine::Component> _component;
    I* _object = nullptr;
};

}  // namespace WindowsPackage
