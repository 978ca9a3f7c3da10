#pragma once
// Injector: how a class receives its collaborators. C++ has no reflection, so
// a class that receives anything says so in one member function that hands
// every receiving member to the injector:
//
//     class SaveService : public ISaveService {
//     public:
//         std::shared_ptr<IEngineEventsProvider> EventsProvider;
//         void Inject(engine::inject::Injector& in) { in(EventsProvider); }
//         void PostConstruct() { ... }  // optional: runs after every member is set
//         void Deconstruct() { ... }    // optional: runs when its context goes
//     };
//
// A member is filled by its type:
//   std::shared_ptr<T>     the instance bound to the contract T (or, for a
//                          command, a signal argument of exactly that type);
//                          std::shared_ptr<InjectionBinder> is the binder itself
//   engine::Handle<T>      the view being mediated or registered, if it is a T
//   any other type         a signal argument of that type (commands only); the
//                          first argument of the type when several share it
// A member that cannot be filled throws InjectionError naming the type.
// Optional(member) fills what it can and leaves the rest untouched.
// A derived class calls its base's Inject first.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Component.h"
#include "core/Handle.h"
#include "core/TypeName.h"
#include "inject/TypeKey.h"

namespace engine::inject {

class InjectionBinder;

// A value handed to one injection besides the bindings (a signal argument).
struct Provided {
    TypeKey key;
    const void* value;
};

namespace detail {
template <class M>
struct MemberKind {
    static constexpr bool isShared = false;
    static constexpr bool isHandle = false;
};
template <class T>
struct MemberKind<std::shared_ptr<T>> {
    static constexpr bool isShared = true;
    static constexpr bool isHandle = false;
    using Target = T;
};
template <class T>
struct MemberKind<engine::Handle<T>> {
    static constexpr bool isShared = false;
    static constexpr bool isHandle = true;
    using Target = T;
};
}  // namespace detail

class Injector {
  public:
    // target: the dotted name of the class being injected, for error texts.
    Injector(InjectionBinder& binder, std::string_view target, std::span<const Provided> provided = {},
             engine::Component* view = nullptr)
        : _binder(binder), _target(target), _provided(provided), _view(view) {}

    template <class... M>
    void operator()(M&... members) {
        (Fill(members, true), ...);
    }
    // Fills the member if something provides it; returns whether it did.
    template <class M>
    bool Optional(M& member) {
        return Fill(member, false);
    }

    InjectionBinder& Binder() const { return _binder; }
    engine::Component* View() const { return _view; }

  private:
    using NameOf = std::string (*)();

    template <class M>
    bool Fill(M& member, bool required) {
        for (const Provided& provided : _provided) {
            if (provided.key == KeyOf<M>()) {
                member = *static_cast<const M*>(provided.value);
                return true;
            }
        }
        using Kind = detail::MemberKind<M>;
        if constexpr (Kind::isShared) {
            using T = typename Kind::Target;
            if constexpr (std::is_same_v<std::remove_cv_t<T>, InjectionBinder>) {
                member = SharedBinder();
                return true;
            } else {
                std::shared_ptr<void> found = Resolve(KeyOf<T>(), &engine::TypeName<T>, required);
                if (!found) {
                    return false;
                }
                member = std::static_pointer_cast<T>(found);
                return true;
            }
        } else if constexpr (Kind::isHandle) {
            using T = typename Kind::Target;
            T* view = _view != nullptr ? dynamic_cast<T*>(_view) : nullptr;
            if (view == nullptr) {
                if (required) {
                    Missing("no view of type ", &engine::TypeName<T>);
                }
                return false;
            }
            member = M(view);
            return true;
        } else {
            if (required) {
                Missing("no signal argument of type ", &engine::TypeName<M>);
            }
            return false;
        }
    }

    std::shared_ptr<void> Resolve(TypeKey key, NameOf name, bool required) const;
    std::shared_ptr<InjectionBinder> SharedBinder() const;
    [[noreturn]] void Missing(const char* what, NameOf name) const;

    InjectionBinder& _binder;
    std::string_view _target;
    std::span<const Provided> _provided;
    engine::Component* _view;
};

namespace detail {
template <class T>
void CallInject(T& object, Injector& injector) {
    if constexpr (requires { object.Inject(injector); }) {
        object.Inject(injector);
    }
}
template <class T>
void CallPostConstruct(T& object) {
    if constexpr (requires { object.PostConstruct(); }) {
        object.PostConstruct();
    }
}
template <class T>
void CallDeconstruct(T& object) {
    if constexpr (requires { object.Deconstruct(); }) {
        object.Deconstruct();
    }
}
}  // namespace detail

}  // namespace engine::inject
