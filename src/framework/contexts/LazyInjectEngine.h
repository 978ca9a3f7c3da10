#pragma once
// LazyInjectEngine: the static access point to the application context's
// injection binder, for code that cannot receive injections. The binder and
// the instances handed out are held weakly: they go with their context.

#include <memory>
#include <typeindex>
#include <vector>

#include "core/Component.h"
#include "core/Log.h"
#include "core/TypeName.h"
#include "inject/InjectionBinder.h"

namespace Core::AppContext {

class LazyInjectEngine : public engine::Component {
  public:
    // Stores the binder if it is present; an absent one leaves the stored one.
    static void SetInjectionBinder(const std::shared_ptr<engine::inject::InjectionBinder>& binder) {
        if (binder) {
            _injectionBinder = binder;
        }
    }
    static std::shared_ptr<engine::inject::InjectionBinder> InjectionBinder() {
        return _injectionBinder.lock();
    }

    // An instance of T handed out before, else the binder's (then remembered).
    // With remembered instances but none of T it warns, then asks the binder.
    template <class T>
    static std::shared_ptr<T> Get() {
        std::erase_if(_injectsList, [](const Remembered& r) { return r.instance.expired(); });
        for (const Remembered& remembered : _injectsList) {
            if (remembered.type == std::type_index(typeid(T))) {
                return std::static_pointer_cast<T>(remembered.instance.lock());
            }
        }
        if (!_injectsList.empty()) {
            engine::Log::Warning("Type " + engine::TypeName<T>() + " is not presented in list");
        }
        auto binder = _injectionBinder.lock();
        if (!binder) {
            engine::Log::Warning("Injection Binder is null");
            return nullptr;
        }
        std::shared_ptr<T> found = binder->TryGet<T>();
        if (!found) {
            engine::Log::Warning("Type " + engine::TypeName<T>() + " is not presented in injects");
            return nullptr;
        }
        _injectsList.push_back({std::type_index(typeid(T)), found});
        return found;
    }

  private:
    struct Remembered {
        std::type_index type;
        std::weak_ptr<void> instance;
    };

    // Class-wide by design: one access point for the whole program.
    static inline std::weak_ptr<engine::inject::InjectionBinder> _injectionBinder;
    static inline std::vector<Remembered> _injectsList;
};

}  // namespace Core::AppContext
