#pragma once
// The lifecycle walks shared by Node, Scene and Engine: the one place where
// Awake, OnEnable, OnDisable and OnDestroy are called.

namespace engine {

class Node;
class Component;

class Lifecycle {
  public:
    // Runs the created steps (Awake, then OnEnable) for every component of the
    // subtree that is active in hierarchy and not yet on, in hierarchy order.
    static void Activate(Node& node);
    // Runs OnDisable for every component of the subtree that is on, and stops
    // the routines of its components.
    static void Deactivate(Node& node);
    static void EnableComponent(Component& component);
    static void DisableComponent(Component& component);
    // OnDisable (if on) and OnDestroy (if awoken) for the whole subtree, children first.
    static void Destroyed(Node& node);
    static void Destroyed(Component& component);
};

}  // namespace engine
