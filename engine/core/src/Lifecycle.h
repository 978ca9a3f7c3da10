#pragma once
// The lifecycle walks shared by Node, Scene and Engine: the one place where
// Awake, OnEnable, OnDisable and OnDestroy are called.
//
// A step may move, add, reorder or destroy nodes while a walk is under way,
// so every walk over a list of nodes walks the list as it stood when the walk
// began.

#include <memory>
#include <vector>

#include "core/Engine.h"
#include "core/Handle.h"
#include "core/Node.h"

namespace engine {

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

    // Calls visit for each node of the list as it stood on the call, skipping
    // those freed since. The snapshot lives on the engine's walk stack, so a
    // walk allocates nothing once the stack has grown.
    template <class Visit>
    static void WalkSnapshot(Engine& engine, const std::vector<std::unique_ptr<Node>>& nodes, Visit visit) {
        if (nodes.empty()) {
            return;
        }
        std::vector<Handle<Node>>& stack = engine._walkStack;
        const size_t begin = stack.size();
        for (const auto& node : nodes) {
            stack.emplace_back(node.get());
        }
        const size_t end = stack.size();
        // Nested walks push above end and pop back to it before returning.
        struct Pop {
            std::vector<Handle<Node>>& stack;
            size_t begin;
            ~Pop() { stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(begin), stack.end()); }
        } pop{stack, begin};
        for (size_t i = begin; i < end; ++i) {
            if (Node* node = stack[i].Get()) {
                visit(*node);
            }
        }
    }
};

}  // namespace engine
