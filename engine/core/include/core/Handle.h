#pragma once
// Handle<T>: a reference to a node or component that reads empty once the
// object is gone. Anything that outlives the call it got an object in keeps a
// handle, never a raw pointer.

#include <string_view>
#include <type_traits>

#include "core/Lifetime.h"
#include "core/TypeName.h"

namespace engine {

namespace detail {
// Stops the program: a handle was followed to an object that is not there.
[[noreturn]] void DeadHandle(std::string_view pretty, bool everSet);
}  // namespace detail

// Base of everything a handle can name. The token dies with the object.
class Object {
  public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Set when Destroy was asked; the object is freed at the end of the frame.
    bool IsDestroying() const { return _destroying; }

  protected:
    void MarkDestroying() { _destroying = true; }

  private:
    template <class T>
    friend class Handle;
    LifetimeToken _lifetime;
    bool _destroying = false;
};

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {  // NOLINT(google-explicit-constructor): a handle is made from what it names
        if (object != nullptr) {
            _object = object;
            _lifetime = static_cast<const Object*>(object)->_lifetime.Watch();
        }
    }
    Handle(T& object) : Handle(&object) {}  // NOLINT(google-explicit-constructor)
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : Handle(other.Get()) {}  // NOLINT(google-explicit-constructor)

    // The analyser cannot see that the watch expires with the object.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete)
    T* Get() const { return _lifetime.Expired() ? nullptr : _object; }
    bool IsValid() const { return !_lifetime.Expired(); }
    explicit operator bool() const { return IsValid(); }
    // Following an empty handle is a programmer's mistake: it stops with the
    // type and the cause in every build, never a null dereference.
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    void Reset() {
        _object = nullptr;
        _lifetime.Reset();
    }

    // Same object, whether alive or not.
    friend bool operator==(const Handle& a, const Handle& b) { return a._object == b._object; }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

  private:
    T* Live() const {
        if (_lifetime.Expired()) {
            detail::DeadHandle(detail::RawTypeName<T>(), _object != nullptr);
        }
        return _object;  // NOLINT(clang-analyzer-cplusplus.NewDelete): see Get
    }

    T* _object = nullptr;
    LifetimeWatch _lifetime;
};

}  // namespace engine
