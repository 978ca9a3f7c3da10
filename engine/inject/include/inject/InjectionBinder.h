#pragma once
// InjectionBinder: contracts (types) bound to what provides them, and the
// instances made from those bindings.
//
//     binder.Bind<ISaveService,
//     ISaveServiceInitialize>().To<LocalStorageSaveService>().AsSingle().AcrossContexts();
//     binder.Bind<ChangeMoneySignal>().AsSingle();           // a concrete contract is bound to itself
//     binder.Bind<IGeneralConfig>().ToValue(config);         // a value is always single
//     binder.Bind<Clock>().ToFactory([] { return std::make_shared<Clock>(60); });
//     std::shared_ptr<ISaveService> save = binder.Get<ISaveService>();
//
// - To<C>: C is made on the first request (single) or on every request (the
//   default); a factory replaces only the construction. A made instance
//   receives its collaborators (see Injector.h), then its PostConstruct runs.
//   Instances own their collaborators (shared pointers), so collaborators
//   that go round in a circle are an InjectionError, never a leak.
// - A binding made across contexts is seen by every context of the engine; a
//   context sees its own bindings first. Collaborators of an instance come
//   from the binder that asked for it.
// - Binding a contract again replaces its binding. Unbind removes the binding
//   this binder would use (its own, else the one across contexts). A single
//   instance that its binder lets go (unbind, replace, context end) runs its
//   Deconstruct; instances made new per request are the caller's.
// - Get of an unbound contract throws InjectionError naming the contract;
//   TryGet returns null for it instead.
//
// One thread. Made by Create (an injected binder is handed out as a shared
// pointer).

#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "core/TypeName.h"
#include "inject/InjectionError.h"
#include "inject/Injector.h"
#include "inject/TypeKey.h"
#include "inject/detail/BindingTable.h"

namespace engine::inject {

class InjectionBinder;

template <class... Contracts>
class BindingBuilder {
    static_assert(sizeof...(Contracts) >= 1, "Bind needs at least one contract");

  public:
    BindingBuilder(InjectionBinder& binder, std::shared_ptr<detail::Binding> binding)
        : _binder(binder), _binding(std::move(binding)) {}

    // Made by default construction.
    template <class C>
    BindingBuilder& To() {
        return ToMaker<C>([] { return std::static_pointer_cast<void>(std::make_shared<C>()); });
    }
    // Made by the factory (then injected like any made instance).
    template <class F>
    BindingBuilder& ToFactory(F factory) {
        using C = typename std::invoke_result_t<F>::element_type;
        return ToMaker<C>(
            [factory = std::move(factory)] { return std::static_pointer_cast<void>(factory()); });
    }
    // Handed out as it is: no injection, no deconstruct step.
    template <class C>
    BindingBuilder& ToValue(std::shared_ptr<C> value) {
        CheckContracts<C>();
        _binding->concreteName = engine::TypeName<C>();
        _binding->create = nullptr;
        _binding->inject = nullptr;
        _binding->deconstruct = nullptr;
        _binding->instance = std::static_pointer_cast<void>(std::move(value));
        _binding->value = true;
        _binding->single = true;
        PutEntries<C>();
        return *this;
    }
    BindingBuilder& AsSingle() {
        _binding->single = true;
        return *this;
    }
    BindingBuilder& AsNewPerRequest() {
        _binding->single = _binding->value;
        return *this;
    }
    BindingBuilder& AcrossContexts();

  private:
    template <class C>
    static void CheckContracts() {
        static_assert((std::is_convertible_v<C*, Contracts*> && ...),
                      "the bound type must derive from every contract");
    }
    template <class C, class Maker>
    BindingBuilder& ToMaker(Maker maker) {
        CheckContracts<C>();
        _binding->concreteName = engine::TypeName<C>();
        _binding->create = std::move(maker);
        _binding->inject = [](void* concrete, Injector& injector) {
            C& object = *static_cast<C*>(concrete);
            detail::CallInject(object, injector);
            detail::CallPostConstruct(object);
        };
        _binding->deconstruct = [](void* concrete) { detail::CallDeconstruct(*static_cast<C*>(concrete)); };
        _binding->instance.reset();
        _binding->value = false;
        PutEntries<C>();
        return *this;
    }
    template <class C>
    void PutEntries();

    InjectionBinder& _binder;
    std::shared_ptr<detail::Binding> _binding;
    bool _acrossContexts = false;
};

class InjectionBinder : public std::enable_shared_from_this<InjectionBinder> {
  public:
    // A binder of its own; the cross-context table is shared with the other
    // binders of the engine (a new one when none is given).
    static std::shared_ptr<InjectionBinder> Create(std::shared_ptr<detail::BindingTable> acrossContexts = {});
    ~InjectionBinder();
    InjectionBinder(const InjectionBinder&) = delete;
    InjectionBinder& operator=(const InjectionBinder&) = delete;

    template <class... Contracts>
    BindingBuilder<Contracts...> Bind() {
        auto binding = std::make_shared<detail::Binding>();
        BindingBuilder<Contracts...> builder(*this, binding);
        if constexpr (sizeof...(Contracts) == 1) {
            using Only = std::tuple_element_t<0, std::tuple<Contracts...>>;
            if constexpr (std::is_class_v<Only> && !std::is_abstract_v<Only> &&
                          std::is_default_constructible_v<Only>) {
                builder.template To<Only>();
                return builder;
            }
        }
        (_local.Put(KeyOf<Contracts>(), detail::Entry{binding, nullptr, {}}), ...);
        return builder;
    }

    template <class T>
    bool Unbind() {
        return _local.Remove(KeyOf<T>()) || _acrossContexts->Remove(KeyOf<T>());
    }

    template <class T>
    bool HasBinding() {
        return Lookup(KeyOf<T>()).entry != nullptr;
    }

    // The instance bound to T; throws InjectionError when nothing binds T.
    template <class T>
    std::shared_ptr<T> Get() {
        detail::Entry* entry = _local.Find(KeyOf<T>());
        if (entry == nullptr) {
            entry = _acrossContexts->Find(KeyOf<T>());
        }
        if (entry != nullptr && entry->cached) {
            return std::static_pointer_cast<T>(entry->cached);
        }
        return std::static_pointer_cast<T>(Resolve(KeyOf<T>(), &engine::TypeName<T>, true, {}));
    }
    // As Get, but null when nothing binds T (errors further down still throw).
    template <class T>
    std::shared_ptr<T> TryGet() {
        return std::static_pointer_cast<T>(Resolve(KeyOf<T>(), &engine::TypeName<T>, false, {}));
    }

    // Gives an object made elsewhere its collaborators, then runs its
    // PostConstruct.
    template <class T>
    void InjectInto(T& object) {
        const std::string name = engine::TypeName<T>();
        Injector injector(*this, name);
        detail::CallInject(object, injector);
        detail::CallPostConstruct(object);
    }

    // Runs the deconstruct steps of this binder's single instances (newest
    // first) and drops its own bindings; bindings across contexts stay.
    void Close();
    bool IsClosed() const { return _closed; }

    // The erased form of Get: the contract's pointer as void. target names
    // the class being injected, for error texts.
    std::shared_ptr<void> Resolve(TypeKey key, std::string (*name)(), bool required, std::string_view target);

  private:
    template <class... Contracts>
    friend class BindingBuilder;

    explicit InjectionBinder(std::shared_ptr<detail::BindingTable> acrossContexts);

    struct Found {
        detail::Entry* entry = nullptr;
        detail::BindingTable* table = nullptr;
    };
    Found Lookup(TypeKey key) {
        if (detail::Entry* entry = _local.Find(key)) {
            return {entry, &_local};
        }
        if (detail::Entry* entry = _acrossContexts->Find(key)) {
            return {entry, _acrossContexts.get()};
        }
        return {};
    }
    detail::BindingTable& Table(bool acrossContexts) { return acrossContexts ? *_acrossContexts : _local; }

    detail::BindingTable _local;
    std::shared_ptr<detail::BindingTable> _acrossContexts;
    int _depth = 0;
    bool _closed = false;
};

template <class... Contracts>
template <class C>
void BindingBuilder<Contracts...>::PutEntries() {
    detail::BindingTable& table = _binder.Table(_acrossContexts);
    (table.Put(KeyOf<Contracts>(), detail::Entry{_binding, &detail::CastTo<C, Contracts>, {}}), ...);
}

template <class... Contracts>
BindingBuilder<Contracts...>& BindingBuilder<Contracts...>::AcrossContexts() {
    if (_acrossContexts) {
        return *this;
    }
    _acrossContexts = true;
    auto move = [&](TypeKey key) {
        detail::Entry* entry = _binder._local.Find(key);
        if (entry != nullptr && entry->binding == _binding) {
            _binder._acrossContexts->Put(key, std::move(*_binder._local.Take(key)));
        }
    };
    (move(KeyOf<Contracts>()), ...);
    return *this;
}

}  // namespace engine::inject
