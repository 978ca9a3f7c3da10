#pragma once
// CheatClassMap<V>: a map from class reference to V that keys by identity
// and keeps insertion order. Registries hold a handful of classes, so lookup
// is a scan.

#include <algorithm>
#include <utility>
#include <vector>

#include "cheats/api/CheatClassReference.h"
#include "cheats/api/CheatGroupReference.h"
#include "cheats/api/CheatMethodReference.h"

namespace cheats {

template <class V>
class CheatClassMap {
  public:
    using Entry = std::pair<CheatClassReferencePtr, V>;

    // Replaces the value of a present class, else appends the class.
    void Set(CheatClassReferencePtr key, V value) {
        if (V* present = Find(*key)) {
            *present = std::move(value);
        } else {
            _entries.emplace_back(std::move(key), std::move(value));
        }
    }
    V* Find(const CheatClassReference& key) {
        auto it = std::find_if(_entries.begin(), _entries.end(),
                               [&](const Entry& e) { return e.first.get() == &key; });
        return it == _entries.end() ? nullptr : &it->second;
    }
    const V* Find(const CheatClassReference& key) const {
        return const_cast<CheatClassMap*>(this)->Find(key);
    }
    bool Contains(const CheatClassReference& key) const { return Find(key) != nullptr; }
    bool Erase(const CheatClassReference& key) {
        return std::erase_if(_entries, [&](const Entry& e) { return e.first.get() == &key; }) > 0;
    }

    size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    const Entry& At(size_t index) const { return _entries.at(index); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

  private:
    std::vector<Entry> _entries;
};

using CheatMethodsByClass = CheatClassMap<std::vector<CheatMethodReferencePtr>>;
using CheatGroupsByClass = CheatClassMap<std::vector<CheatGroupReferencePtr>>;

}  // namespace cheats
