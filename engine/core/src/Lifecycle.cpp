#include "Lifecycle.h"

#include "core/Component.h"
#include "core/Engine.h"
#include "core/Node.h"

namespace engine {

void Lifecycle::Activate(Node& node) {
    if (!node.ActiveInHierarchy() || !node.IsLive()) {
        return;
    }
    // Components added by Awake or OnEnable are handled by AddComponent itself,
    // so walk by index over what exists now.
    for (size_t i = 0; i < node._components.size(); ++i) {
        Component& component = *node._components[i];
        if (component.IsDestroying()) {
            continue;
        }
        if (!component._awoken) {
            component._awoken = true;
            component.Awake();
            if (!node.ActiveInHierarchy()) {
                return;  // Awake deactivated its own node
            }
        }
        if (component._enabled && !component._on) {
            EnableComponent(component);
        }
    }
    for (size_t i = 0; i < node._children.size(); ++i) {
        Activate(*node._children[i]);
    }
}

void Lifecycle::Deactivate(Node& node) {
    for (size_t i = 0; i < node._components.size(); ++i) {
        Component& component = *node._components[i];
        component.StopAllRoutines();
        if (component._on) {
            DisableComponent(component);
        }
    }
    for (size_t i = 0; i < node._children.size(); ++i) {
        Deactivate(*node._children[i]);
    }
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
    for (size_t i = 0; i < node._children.size(); ++i) {
        Destroyed(*node._children[i]);
    }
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
