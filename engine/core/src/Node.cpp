/*
 * Maintains the tree of nodes: who owns whom, which scene a subtree belongs to, and whether it is
 * active. A parent owns its children and a scene owns its roots, so moving a node means taking its
 * unique_ptr out of one list, pushing it onto another and updating the scene pointer for the whole
 * subtree. SetParent and SetActive sample the effective active state before and after a change and
 * call Lifecycle when it flips in a live scene.
 */
#include "core/Node.h"

#include <algorithm>
#include <cassert>

#include "Lifecycle.h"
#include "core/Engine.h"
#include "core/Scene.h"

namespace engine {

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    // Children and components go first, while this node is still whole.
    _children.clear();
    _components.clear();
}

Node& Node::Root() {
    Node* node = this;
    while (node->_parent != nullptr) {
        node = node->_parent;
    }
    return *node;
}

Node& Node::AddChild(std::string name) {
    return Adopt(Create(std::move(name)));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    assert(child && child->_parent == nullptr && child->_scene == nullptr && "Adopt takes a detached node");
    Node& ref = *child;
    child->_parent = this;
    _children.push_back(std::move(child));
    if (_scene != nullptr) {
        ref.SetSceneRecursive(_scene);
        Lifecycle::Activate(ref);
    }
    return ref;
}

// Hands ownership to the caller and leaves _scene as it was, so the caller has to place the node
// again or reset that pointer. A root is taken from its scene's list; a node with neither parent
// nor scene yields null.
std::unique_ptr<Node> Node::DetachFromParent() {
    if (_parent == nullptr) {
        return _scene != nullptr ? _scene->DetachRoot(*this) : nullptr;
    }
    auto& siblings = _parent->_children;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    assert(it != siblings.end());
    // Moved out first, because erasing a slot that still owned this node would delete it.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    return self;
}

void Node::SetParent(Node* parent) {
    if (parent == _parent) {
        return;
    }
    for (Node* p = parent; p != nullptr; p = p->_parent) {
        assert(p != this && "SetParent would make a node its own ancestor");
    }
    // Sampled now, since detaching cuts the parent links that the answer depends on.
    const bool wasActive = ActiveInHierarchy();
    Scene* scene = parent != nullptr ? parent->_scene : _scene;
    std::unique_ptr<Node> self = DetachFromParent();
    assert(self && "SetParent on a detached root: use Adopt");
    if (parent != nullptr) {
        _parent = parent;
        parent->_children.push_back(std::move(self));
        SetSceneRecursive(scene);
    } else if (scene != nullptr) {
        scene->AdoptRoot(std::move(self));
    }
    const bool isActive = ActiveInHierarchy();
    if (IsLive()) {
        if (wasActive && !isActive) {
            Lifecycle::Deactivate(*this);
        } else if (!wasActive && isActive) {
            Lifecycle::Activate(*this);
        }
    }
}

int Node::SiblingIndex() const {
    const auto* siblings =
        _parent != nullptr ? &_parent->_children : (_scene != nullptr ? &_scene->_roots : nullptr);
    if (siblings == nullptr) {
        return 0;
    }
    for (size_t i = 0; i < siblings->size(); ++i) {
        if ((*siblings)[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    auto* siblings =
        _parent != nullptr ? &_parent->_children : (_scene != nullptr ? &_scene->_roots : nullptr);
    if (siblings == nullptr) {
        return;
    }
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    auto element = std::move((*siblings)[from]);
    // The target index counts positions after the removal: moving A to 2 in A B C D first leaves B
    // C D, and inserting at 2 gives B C A D.
    siblings->erase(siblings->begin() + from);
    siblings->insert(siblings->begin() + to, std::move(element));
}

void Node::SetAsLastSibling() {
    // A huge index that the clamp brings down to the last position.
    SetSiblingIndex(1 << 30);
}

// Descends one slash-separated name at a time and takes the first child that matches; a miss ends
// the walk with null. An empty path returns this node, and a trailing slash is harmless: "a/"
// finds the same node as "a".
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty() && node != nullptr) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& child : node->_children) {
            if (child->_name == part) {
                next = child.get();
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(node);
}

std::string Node::Path() const {
    return _parent == nullptr ? _name : _parent->Path() + "/" + _name;
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n != nullptr; n = n->_parent) {
        if (!n->_activeSelf) {
            return false;
        }
    }
    return true;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    if (!IsLive()) {
        return;
    }
    // Under an inactive ancestor the state is false both before and after, so the flag changes
    // without a Lifecycle call.
    const bool isActive = ActiveInHierarchy();
    if (!wasActive && isActive) {
        Lifecycle::Activate(*this);
    } else if (wasActive && !isActive) {
        Lifecycle::Deactivate(*this);
    }
}

void Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    if (IsLive() && ActiveInHierarchy()) {
        // Set before Awake runs, so code called from Awake already sees the component as awoken.
        ref._awoken = true;
        ref.Awake();
        // Checked again because Awake may have disabled or destroyed the component, deactivated
        // the node or already switched the component on.
        if (ref._enabled && !ref._on && ActiveInHierarchy() && !ref.IsDestroying()) {
            Lifecycle::EnableComponent(ref);
        }
    }
}

void Node::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) {
        child->SetSceneRecursive(scene);
    }
}

Engine& Node::GetEngine() const {
    assert(_scene != nullptr && "node is not in a scene: attach it before asking for the engine");
    return _scene->GetEngine();
}

bool Node::IsLive() const {
    return _scene != nullptr && _scene->IsLive();
}

void Node::Destroy() {
    if (_scene != nullptr) {
        _scene->GetEngine().Destroy(*this);
    }
}

void Node::KeepAcrossScenes() {
    assert(_scene != nullptr && "KeepAcrossScenes needs a node in a scene");
    Node& root = Root();
    Scene& persistent = root._scene->GetEngine().Scenes().PersistentScene();
    if (root._scene == &persistent) {
        return;
    }
    std::unique_ptr<Node> self = root._scene->DetachRoot(root);
    root._scene = nullptr;
    // Pushed directly, as AdoptRoot would activate a subtree that may be active already: the
    // persistent scene is live from its creation.
    persistent._roots.push_back(std::move(self));
    root.SetSceneRecursive(&persistent);
}

}  // namespace engine
