#pragma once
// Template: a factory that builds a node tree, with the metadata callers ask
// of it without building it (a window's class and layer, say).

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace engine {

class Node;

class Template {
  public:
    using Builder = std::function<void(Node& root)>;

    Template() = default;
    Template(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

    const std::string& Name() const { return _name; }
    // Builds a detached tree: a root named after the template, filled by the builder.
    std::unique_ptr<Node> Build() const;

    template <class T>
    Template& WithMeta(T value) {
        _meta[std::type_index(typeid(T))] = std::move(value);
        return *this;
    }
    template <class T>
    const T* Meta() const {
        auto it = _meta.find(std::type_index(typeid(T)));
        return it == _meta.end() ? nullptr : std::any_cast<T>(&it->second);
    }

  private:
    std::string _name;
    Builder _build;
    std::unordered_map<std::type_index, std::any> _meta;
};

}  // namespace engine
