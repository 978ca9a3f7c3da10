#pragma once
// Scene: a set of root nodes built by a scene builder from the build list.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Node.h"

namespace engine {

class Engine;
class Template;

class Scene {
  public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }  // -1 for the persistent scene
    Engine& GetEngine() const { return _engine; }
    // Live once built: lifecycle steps run for its nodes.
    bool IsLive() const { return _live; }

    Node& CreateRoot(std::string name);
    Node& AdoptRoot(std::unique_ptr<Node> node);
    const std::vector<std::unique_ptr<Node>>& Roots() const { return _roots; }
    Node* FindRoot(std::string_view name) const;
    // The T on the scene's nodes, root by root, each depth first as a node's
    // own search goes; inactive nodes are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        for (const auto& root : _roots) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& root : _roots) {
            for (T* component : root->GetComponentsInChildren<T>(includeInactive)) {
                found.push_back(component);
            }
        }
        return found;
    }
    // Builds a template as a new root or under a parent (which must be live or
    // in this scene); the created steps run when the result is active.
    Node& Instantiate(const Template& source, Node* parent = nullptr, bool active = true);

  private:
    friend class Engine;
    friend class Node;
    friend class SceneManager;

    std::unique_ptr<Node> DetachRoot(Node& node);

    Engine& _engine;
    std::string _name;
    int _buildIndex;
    bool _live = false;
    std::vector<std::unique_ptr<Node>> _roots;
};

}  // namespace engine
