#pragma once
// MediationBinder: view types bound to the mediator types made for them.
//
//     mediation.Bind<LoadingScreenView>().To<LoadingScreenMediator>();
//
// A view matches by its exact class. A view type may have several
// mediators; they are made in binding order. Binding a view type again adds
// to its list.

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/TypeName.h"
#include "inject/Injector.h"
#include "inject/Mediator.h"

namespace engine::inject {

class MediatorType {
  public:
    template <class M>
    static MediatorType Of() {
        static_assert(std::is_base_of_v<Mediator, M>, "a mediator type derives from Mediator");
        return MediatorType(engine::TypeName<M>(), &MakeMediator<M>);
    }
    const std::string& Name() const { return _name; }
    // A new mediator that has received its collaborators and run PostConstruct.
    std::unique_ptr<Mediator> Make(Injector& injector) const { return _make(injector); }

  private:
    using Maker = std::unique_ptr<Mediator> (*)(Injector&);
    MediatorType(std::string name, Maker make) : _name(std::move(name)), _make(make) {}

    template <class M>
    static std::unique_ptr<Mediator> MakeMediator(Injector& injector) {
        auto mediator = std::make_unique<M>();
        detail::CallInject(*mediator, injector);
        detail::CallPostConstruct(*mediator);
        return mediator;
    }

    std::string _name;
    Maker _make;
};

class MediationBinding {
  public:
    template <class M>
    MediationBinding& To() {
        _mediators.push_back(MediatorType::Of<M>());
        return *this;
    }
    const std::vector<MediatorType>& Mediators() const { return _mediators; }

  private:
    std::vector<MediatorType> _mediators;
};

class MediationBinder {
  public:
    template <class V>
    MediationBinding& Bind() {
        return _bindings[std::type_index(typeid(V))];
    }
    template <class V>
    bool Unbind() {
        return _bindings.erase(std::type_index(typeid(V))) > 0;
    }
    const MediationBinding* Find(const std::type_info& viewType) const {
        auto it = _bindings.find(std::type_index(viewType));
        return it == _bindings.end() ? nullptr : &it->second;
    }
    void Clear() { _bindings.clear(); }

  private:
    std::unordered_map<std::type_index, MediationBinding> _bindings;
};

}  // namespace engine::inject
