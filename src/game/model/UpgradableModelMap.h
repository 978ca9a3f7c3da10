#pragma once
// UpgradableModelMap: the balance model's models by key (identity of the
// definition's key object), in the order of the definition list; iterating
// yields (key, model) pairs in that order.

#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/model/UpgradableClass.h"
#include "game/model/UpgradableModel.h"

namespace Game {

// A lookup with a key that no loaded definition holds: a programming error,
// reported in every build rather than read past the end.
class UnknownUpgradableKey : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

class UpgradableModelMap {
  public:
    using Entry = std::pair<UpgradableKey, std::shared_ptr<UpgradableModel>>;

    // A key added twice keeps its first model.
    void Add(UpgradableKey key, std::shared_ptr<UpgradableModel> model) {
        if (_index.emplace(key, _entries.size()).second) {
            _entries.emplace_back(std::move(key), std::move(model));
        }
    }
    std::shared_ptr<UpgradableModel> Find(const UpgradableKey& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : _entries[it->second].second;
    }
    // The model of a loaded definition's key; throws UnknownUpgradableKey
    // for any other key.
    UpgradableModel& At(const UpgradableKey& key) const {
        auto it = _index.find(key);
        if (it == _index.end()) {
            throw UnknownUpgradableKey(
                "no upgradable model for this key: take keys from the loaded definitions "
                "(definition->Key())");
        }
        return *_entries[it->second].second;
    }
    bool Contains(const UpgradableKey& key) const { return _index.contains(key); }
    size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

  private:
    std::vector<Entry> _entries;
    std::unordered_map<UpgradableKey, size_t> _index;
};

}  // namespace Game
