/*
 * Holds contract entries and decides when a single instance ends. The key count in each binding
 * drives this: Put raises it, while Remove, Take and replacement lower it. At zero, Put and Remove
 * let the instance go, but Take leaves it alive for another table. Clear ends what is left, newest
 * first.
 */
#include "inject/detail/BindingTable.h"

#include <exception>
#include <string>

#include "core/Log.h"

namespace engine::inject::detail {

namespace {
void RunDeconstruct(Binding& binding) {
    if (binding.deconstruct == nullptr || !binding.instance) {
        return;
    }
    // A failing deconstruct step must not stop the others (this runs while a
    // context is torn down).
    try {
        binding.deconstruct(binding.instance.get());
    } catch (const std::exception& error) {
        Log::Error("Deconstruct of " + binding.concreteName + " failed: " + error.what());
    }
}
}  // namespace

BindingTable::~BindingTable() {
    Clear();
}

void BindingTable::Put(TypeKey key, Entry entry) {
    // Counted before the old entry is released: putting the same binding under its key again (Bind
    // of a concrete class, then To) counts 1, 2, 1 and never reaches zero.
    ++entry.binding->keys;
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        _entries.emplace(key, std::move(entry));
        return;
    }
    std::shared_ptr<Binding> old = std::move(it->second.binding);
    it->second = std::move(entry);
    if (old && --old->keys == 0) {
        LetGo(old);
    }
}

bool BindingTable::Remove(TypeKey key) {
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        return false;
    }
    std::shared_ptr<Binding> binding = std::move(it->second.binding);
    // Erased before the deconstruct step runs, so a step that looks up this key here finds
    // nothing.
    _entries.erase(it);
    if (--binding->keys == 0) {
        LetGo(binding);
    }
    return true;
}

std::optional<Entry> BindingTable::Take(TypeKey key) {
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        return std::nullopt;
    }
    Entry entry = std::move(it->second);
    _entries.erase(it);
    --entry.binding->keys;
    return entry;
}

void BindingTable::LetGo(const std::shared_ptr<Binding>& binding) {
    std::erase_if(_made, [&](const std::weak_ptr<Binding>& made) {
        auto locked = made.lock();
        return !locked || locked == binding;
    });
    if (!binding->value) {
        RunDeconstruct(*binding);
    }
    // Drops only the binding's own reference; a caller still holding the pointer keeps the
    // deconstructed object alive.
    binding->instance.reset();
}

void BindingTable::Clear() {
    // Deconstruct steps may touch the table (unbind, get): work on a copy.
    std::vector<std::weak_ptr<Binding>> made = std::move(_made);
    _made.clear();
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        if (auto binding = it->lock()) {
            RunDeconstruct(*binding);
            binding->deconstruct = nullptr;  // once
        }
    }
    // Entries stay in place until every step has run, so a step can still look up other bindings.
    auto entries = std::move(_entries);
    _entries.clear();
}

}  // namespace engine::inject::detail
