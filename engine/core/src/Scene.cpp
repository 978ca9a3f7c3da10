/*
 * Owns the root nodes of one scene and controls how they enter and leave it. New roots, whether
 * created, instantiated or moved in, go through AdoptRoot, which activates them at once if the
 * scene is live. Before that they are just stored, and SceneManager activates them after the
 * build.
 */
#include "core/Scene.h"

#include <algorithm>
#include <cassert>

#include "Lifecycle.h"
#include "core/Engine.h"
#include "core/Node.h"
#include "core/Template.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : _engine(engine), _name(std::move(name)), _buildIndex(buildIndex) {}

// Roots are freed while the scene is still whole: their components read it.
Scene::~Scene() {
    _roots.clear();
}

Node& Scene::CreateRoot(std::string name) {
    return AdoptRoot(Node::Create(std::move(name)));
}

Node& Scene::AdoptRoot(std::unique_ptr<Node> node) {
    assert(node && node->Parent() == nullptr && "a root has no parent");
    Node& ref = *node;
    _roots.push_back(std::move(node));
    ref.SetSceneRecursive(this);
    if (_live) {
        Lifecycle::Activate(ref);
    }
    return ref;
}

Node* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : _roots) {
        if (root->Name() == name && !root->IsDestroying()) {
            return root.get();
        }
    }
    return nullptr;
}

Node& Scene::Instantiate(const Template& source, Node* parent, bool active) {
    std::unique_ptr<Node> built = source.Build();
    // Set while the node is still outside a scene, where it changes the flag without a Lifecycle
    // call. Adoption then sees the final value.
    built->SetActive(active);
    return parent != nullptr ? parent->Adopt(std::move(built)) : AdoptRoot(std::move(built));
}

// The node still points to this scene afterwards; the caller has to give it a new home.
std::unique_ptr<Node> Scene::DetachRoot(Node& node) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& r) { return r.get() == &node; });
    assert(it != _roots.end());
    std::unique_ptr<Node> detached = std::move(*it);
    _roots.erase(it);
    return detached;
}

}  // namespace engine
