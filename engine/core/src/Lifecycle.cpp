#include "Lifecycle.h"

#include "core/Component.h"
#include "core/Engine.h"
#include "core/Node.h"

namespace engine {

void Lifecycle::Activate(Node& node) {
    if (!node.ActiveInHierarchy() || !node.IsLive()) {
        return;
    }
    // Components only join the list during a walk (AddComponent runs their
    // steps itself), so walk it by index.
    for (size_t i = 0; i < node._components.size(); ++i) {
        Component& component = *node._components[i];
        if (component.IsDestroying()) {
            continue;
        }
        if (!component._awoken) {
            component._awoken = true;
            component.Awake();
        }
        if (node.ActiveInHierarchy() && component._enabled && !component._on) {
            EnableComponent(component);
        }
        if (!node.ActiveInHierarchy()) {
            return;  // a step deactivated its own node, which disabled what was on
        }
    }
    WalkSnapshot(node.GetEngine(), node._children, [](Node& child) { Activate(child); });
}

void Lifecycle::Deactivate(Node& node) {
    for (size_t i = 0; i < node._components.size(); ++i) {
        Component& component = *node._components[i];
        component.StopAllRoutines();
        if (component._on) {
            DisableComponent(component);
        }
        if (node.ActiveInHierarchy()) {
            return;  // a step activated its own node again, which enabled what was off
        }
    }
    // A child moved under an active parent meanwhile stays on.
    WalkSnapshot(node.GetEngine(), node._children, [](Node& child) {
        if (!child.ActiveInHierarchy()) {
            Deactivate(child);
        }
    });
}

void Lifecycle::EnableComponent(Component& component) {
    component._on = true;
    component.GetEngine().AddBehaviour(component);
    component.OnEnable();
}

void Lifecycle::DisableComponent(Component& component) {
    component._on = false;
    component.GetEngine().RemoveBehaviour(component);
    component.OnDisable();
}

void Lifecycle::Destroyed(Node& node) {
    // A child moved out of the dying subtree meanwhile lives on.
    WalkSnapshot(node.GetEngine(), node._children, [&node](Node& child) {
        if (child.Parent() == &node) {
            Destroyed(child);
        }
    });
    for (size_t i = 0; i < node._components.size(); ++i) {
        Destroyed(*node._components[i]);
    }
}

void Lifecycle::Destroyed(Component& component) {
    if (component._destroyed) {
        return;
    }
    component.MarkDestroying();
    if (component._node != nullptr && component._node->GetScene() != nullptr) {
        component.StopAllRoutines();
    }
    if (component._on) {
        DisableComponent(component);
    }
    component._destroyed = true;
    if (component._awoken) {
        component.OnDestroy();
    }
}

}  // namespace engine
