#pragma once
// OwnerCache<Value>: what the drawing code derived from an object it draws
// (a sprite's texture, a material's texture and kind), kept per object and
// derived again only when the object's revision changes or a new object
// takes the place of one that is gone. Sweep forgets the objects gone.

#include <cstdint>
#include <unordered_map>

#include "core/Handle.h"

namespace engine {

template <class Value>
class OwnerCache {
  public:
    // derive() -> Value, called only when what is kept is out of date.
    template <class Derive>
    const Value& Get(const Object& owner, uint32_t revision, Derive&& derive) {
        auto [it, added] = _entries.try_emplace(&owner);
        Entry& entry = it->second;
        if (added || entry.revision != revision || !entry.owner.IsValid()) {
            entry.owner = Handle<const Object>(&owner);
            entry.revision = revision;
            entry.value = derive();
        }
        return entry.value;
    }

    void Sweep() {
        std::erase_if(_entries, [](const auto& entry) { return !entry.second.owner.IsValid(); });
    }
    // Forgets everything, for when what the values were derived from changed for all.
    void Clear() { _entries.clear(); }
    size_t Count() const { return _entries.size(); }

  private:
    struct Entry {
        Handle<const Object> owner;
        uint32_t revision = 0;
        Value value{};
    };
    std::unordered_map<const Object*, Entry> _entries;
};

}  // namespace engine
