#pragma once
// Template parts of EventSystem.h.

#include <vector>

#include "core/Component.h"
#include "core/Node.h"

namespace engine {

template <class I>
Node* EventSystem::FindHandler(Node* node) {
    for (Node* n = node; n != nullptr; n = n->Parent()) {
        if (n->IsDestroying()) {
            continue;
        }
        for (const auto& component : n->Components()) {
            if (component->IsActiveAndEnabled() && !component->IsDestroying() &&
                dynamic_cast<I*>(component.get()) != nullptr) {
                return n;
            }
        }
    }
    return nullptr;
}

template <class I>
void EventSystem::Deliver(Node* node, const std::function<void(I&)>& call) {
    if (node == nullptr) {
        return;
    }
    // Handlers may add or remove components: collect first, check each again.
    std::vector<Handle<Component>> handlers;
    for (const auto& component : node->Components()) {
        if (dynamic_cast<I*>(component.get()) != nullptr) {
            handlers.emplace_back(component.get());
        }
    }
    for (const auto& handle : handlers) {
        Component* component = handle.Get();
        if (component != nullptr && component->IsActiveAndEnabled() && !component->IsDestroying()) {
            call(*dynamic_cast<I*>(component));
        }
    }
}

}  // namespace engine
