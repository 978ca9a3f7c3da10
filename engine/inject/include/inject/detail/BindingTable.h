#pragma once
// The storage behind an injection binder: contract keys to bindings. One
// table per context and one for the bindings every context sees. Internal to
// the binders; the public face is InjectionBinder.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "inject/TypeKey.h"

namespace engine::inject {

class Injector;

namespace detail {

// What a contract is bound to. Shared by every contract of one binding, so
// two contracts bound together see one single instance.
struct Binding {
    std::string concreteName;                       // dotted; empty while bound to nothing
    std::function<std::shared_ptr<void>()> create;  // a new concrete instance, not yet injected
    void (*inject)(void* concrete, Injector& injector) = nullptr;  // members, then post-construct
    void (*deconstruct)(void* concrete) = nullptr;
    std::shared_ptr<void> instance;  // the single instance or the value, as its concrete type
    bool single = false;
    bool value = false;
    bool making = false;  // receiving its collaborators now
    int keys = 0;         // contracts naming this binding in its table
};

// Turns the concrete instance into the contract's pointer (they differ under
// multiple inheritance).
using Caster = std::shared_ptr<void> (*)(const std::shared_ptr<void>& concrete);

template <class Concrete, class Contract>
std::shared_ptr<void> CastTo(const std::shared_ptr<void>& concrete) {
    return std::static_pointer_cast<void>(
        std::static_pointer_cast<Contract>(std::static_pointer_cast<Concrete>(concrete)));
}

struct Entry {
    std::shared_ptr<Binding> binding;
    Caster toContract = nullptr;   // null while bound to nothing
    std::shared_ptr<void> cached;  // the contract's pointer to a made single instance
};

class BindingTable {
  public:
    BindingTable() = default;
    ~BindingTable();
    BindingTable(const BindingTable&) = delete;
    BindingTable& operator=(const BindingTable&) = delete;

    Entry* Find(TypeKey key) {
        auto it = _entries.find(key);
        return it == _entries.end() ? nullptr : &it->second;
    }
    // Replaces any binding of the key; a binding left without keys lets go of
    // its instance (deconstruct step included).
    void Put(TypeKey key, Entry entry);
    bool Remove(TypeKey key);
    // Removes the key without letting go of the instance (the binding moves).
    std::optional<Entry> Take(TypeKey key);
    // Remembers a made instance, for deconstruct steps in reverse order.
    void NoteMade(const std::shared_ptr<Binding>& binding) { _made.push_back(binding); }
    // Runs every deconstruct step, newest instance first, and drops all.
    void Clear();
    size_t Size() const { return _entries.size(); }

  private:
    void LetGo(const std::shared_ptr<Binding>& binding);

    std::unordered_map<TypeKey, Entry> _entries;
    std::vector<std::weak_ptr<Binding>> _made;
};

}  // namespace detail
}  // namespace engine::inject
