#pragma once
// Node: a named object in a scene tree. It owns its children and components;
// everything else refers to it through Handle<Node>.
//
// A node is either detached (built by code or a template, not yet in a scene)
// or part of a scene. Lifecycle steps run only in a live scene.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/Component.h"
#include "core/Handle.h"

namespace engine {

class Scene;
class Engine;

class Node final : public Object {
  public:
    explicit Node(std::string name);
    ~Node() override;

    // A node outside any scene, to fill and then attach with Adopt.
    static std::unique_ptr<Node> Create(std::string name) { return std::make_unique<Node>(std::move(name)); }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Handle<Node> GetHandle() { return Handle<Node>(this); }

    // --- Hierarchy ---
    Node* Parent() const { return _parent; }
    size_t ChildCount() const { return _children.size(); }
    Node& Child(size_t index) const { return *_children.at(index); }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    Node& Root();  // topmost node of this hierarchy
    // Creates a child at the end of the child list.
    Node& AddChild(std::string name);
    // Attaches a detached node as the last child and runs its lifecycle if this
    // node is live.
    Node& Adopt(std::unique_ptr<Node> child);
    // Moves this node under another parent (nullptr: a root of its scene),
    // keeping its local pose; transforms offer the world-pose form. Moving
    // between active and inactive parents runs enable or disable.
    void SetParent(Node* parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Finds a descendant by a path of names separated by '/'.
    Node* Find(std::string_view path) const;
    // "Root/Child/Leaf"
    std::string Path() const;

    // --- Activation ---
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // --- Components ---
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroying()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroying()) {
                found.push_back(t);
            }
        }
        return found;
    }
    // Depth first, this node first. Inactive nodes are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : _children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This node first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n != nullptr; n = n->_parent) {
            if (T* t = n->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // --- Scene ---
    Scene* GetScene() const { return _scene; }
    Engine& GetEngine() const;
    bool IsLive() const;  // part of a scene whose lifecycle runs

    // Deferred to the end of the frame, with the whole subtree.
    void Destroy();
    // Moves this root node to the scene that survives scene loads.
    void KeepAcrossScenes();

  private:
    friend class Scene;
    friend class Engine;
    friend class Lifecycle;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        for (auto* t : GetComponents<T>()) {
            found.push_back(t);
        }
        for (const auto& child : _children) {
            child->CollectInChildren(found, includeInactive);
        }
    }
    void Attach(std::unique_ptr<Component> component);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<Node> DetachFromParent();

    std::string _name;
    Node* _parent = nullptr;
    Scene* _scene = nullptr;
    bool _activeSelf = true;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine
