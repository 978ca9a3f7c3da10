#pragma once
// The parameter maps of the bundle's calls. Both keep insertion order, as the
// events and log lines list their entries in the order they were given, and
// hold each key once.
//   ParameterMap: name to any value (text, number, boolean) - "map string to object"
//   StringMap:    name to text

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace KeaSDK {

template <class V>
class OrderedMap {
  public:
    using Entry = std::pair<std::string, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    // A key given twice keeps its first place and its last value.
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            (*this)[entry.first] = entry.second;
        }
    }

    // The value under the key, appended (default-made) when missing.
    V& operator[](std::string_view key) {
        auto it = Locate(key);
        if (it != _entries.end()) {
            return it->second;
        }
        _entries.emplace_back(std::string(key), V{});
        return _entries.back().second;
    }
    const V* Find(std::string_view key) const {
        auto it =
            std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
        return it == _entries.end() ? nullptr : &it->second;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

  private:
    typename std::vector<Entry>::iterator Locate(std::string_view key) {
        return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> _entries;
};

using ParameterMap = OrderedMap<nlohmann::json>;
using StringMap = OrderedMap<std::string>;

// Pays out a rewarded video; the map is the one given with the show request, if any.
using RewardDelegate = std::function<void(const std::optional<ParameterMap>& parameters)>;

// A value as the bundle writes it in log lines: texts as they are, booleans as
// True/False, numbers in the general form.
std::string ValueText(const nlohmann::json& value);

// The map as one JSON object (insertion order kept), for outside services that take JSON.
nlohmann::ordered_json ToJson(const ParameterMap& parameters);

}  // namespace KeaSDK
