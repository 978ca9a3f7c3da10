/*
 * Finds or makes the instance bound to a contract. Resolve looks up the entry, then returns its
 * cached pointer, casts the instance its binding already has, or creates one and has its
 * collaborators injected. That injection uses a new Injector, which calls Resolve again for each
 * collaborator it asks for, so an object graph is built depth first. A single binding keeps what
 * was made; others make a new instance per request. Failures are thrown as InjectionError, naming
 * the target that asked.
 */
#include "inject/InjectionBinder.h"

namespace engine::inject {

namespace {
// Deeper than any sound object graph: a circle of new-per-request bindings.
constexpr int MaxDepth = 100;

std::string MissingText(const std::string& contract, std::string_view target) {
    std::string text = "No binding for " + contract;
    if (!target.empty()) {
        text += " (needed by " + std::string(target) + ")";
    }
    return text;
}

// Counts nested creations; the destructor counts down again even when one of them throws.
struct DepthGuard {
    explicit DepthGuard(int& depth) : _depth(depth) { ++_depth; }
    ~DepthGuard() { --_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& _depth;
};
}  // namespace

std::shared_ptr<InjectionBinder> InjectionBinder::Create(
    std::shared_ptr<detail::BindingTable> acrossContexts) {
    // Given no table to share, the binder gets one of its own.
    if (!acrossContexts) {
        acrossContexts = std::make_shared<detail::BindingTable>();
    }
    return std::shared_ptr<InjectionBinder>(new InjectionBinder(std::move(acrossContexts)));
}

InjectionBinder::InjectionBinder(std::shared_ptr<detail::BindingTable> acrossContexts)
    : _acrossContexts(std::move(acrossContexts)) {}

InjectionBinder::~InjectionBinder() {
    Close();
}

void InjectionBinder::Close() {
    _closed = true;
    // Clears the local bindings only; the shared table also serves other contexts.
    _local.Clear();
}

std::shared_ptr<void> InjectionBinder::Resolve(TypeKey key, std::string (*name)(), bool required,
                                               std::string_view target) {
    Found found = Lookup(key);
    if (found.entry == nullptr) {
        // Optional covers a missing binding only: one that is bound to nothing still throws below.
        if (!required) {
            return nullptr;
        }
        throw InjectionError(MissingText(name(), target));
    }
    if (found.entry->cached) {
        return found.entry->cached;
    }
    // Keep what the entry names: making the instance may rebind or unbind.
    std::shared_ptr<detail::Binding> binding = found.entry->binding;
    detail::Caster caster = found.entry->toContract;
    detail::BindingTable* table = found.table;
    // Looks the entry up again, because making the instance may have changed the table. It stores
    // the pointer only if the key still names the same binding; otherwise a replaced binding would
    // leave its instance in the new one's entry.
    auto cache = [&](const std::shared_ptr<void>& contract) {
        detail::Entry* entry = table->Find(key);
        if (entry != nullptr && entry->binding == binding) {
            entry->cached = contract;
        }
    };

    if (caster == nullptr || (!binding->create && !binding->instance)) {
        throw InjectionError(name() + " is bound to nothing" +
                             (target.empty() ? std::string() : " (needed by " + std::string(target) + ")"));
    }
    if (binding->instance) {
        // A value, or a single instance made through another contract.
        std::shared_ptr<void> contract = caster(binding->instance);
        if (binding->single) {
            cache(contract);
        }
        return contract;
    }
    // Instances own their collaborators, so a circle could never be freed.
    if (binding->making || _depth >= MaxDepth) {
        throw InjectionError(name() +
                             " is needed while it is being made: its collaborators go round in a circle");
    }
    DepthGuard guard(_depth);
    std::shared_ptr<void> made = binding->create();
    if (!made) {
        throw InjectionError("The factory of " + name() + " made nothing");
    }
    Injector injector(*this, binding->concreteName);
    binding->making = true;
    try {
        binding->inject(made.get(), injector);
    } catch (...) {
        // Reset on failure too, or each later request would be reported as a circle.
        binding->making = false;
        throw;
    }
    binding->making = false;
    if (!binding->single) {
        return caster(made);
    }
    if (binding->instance) {
        // Rebound or made again while this one was receiving collaborators.
        return caster(binding->instance);
    }
    // Stored only after injection has succeeded: a failed attempt leaves no instance behind, and
    // the next request starts afresh.
    binding->instance = made;
    table->NoteMade(binding);
    std::shared_ptr<void> contract = caster(made);
    cache(contract);
    return contract;
}

std::shared_ptr<void> Injector::Resolve(TypeKey key, NameOf name, bool required) const {
    return _binder.Resolve(key, name, required, _target);
}

std::shared_ptr<InjectionBinder> Injector::SharedBinder() const {
    // Needs a binder owned by a shared_ptr, which is what Create returns.
    return _binder.shared_from_this();
}

void Injector::Missing(const char* what, NameOf name) const {
    throw InjectionError(std::string(what) + name() + " for " + std::string(_target));
}

}  // namespace engine::inject
