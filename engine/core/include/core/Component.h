#pragma once
// Component: behaviour attached to a node.
//
// Lifecycle (the one order of the whole engine; see Engine.h for the frame):
//   Awake      once, when the node is first active in a live scene
//   OnEnable   after Awake, and each time the component becomes active and enabled
//   Start      once, just before the first Update
//   Update     every frame while active and enabled
//   LateUpdate every frame after updates, routines and tweens
//   OnDisable  when the component stops being active and enabled
//   OnDestroy  when the object is freed at the end of the frame (only if awoken)
// Building a scene or a template creates every node first; the created steps
// (Awake, then OnEnable, per component) run afterwards in hierarchy order.

#include <string>

#include "core/Handle.h"
#include "core/Routine.h"

namespace engine {

class Node;
class Engine;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    Node& GetNode() const { return *_node; }
    Engine& GetEngine() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on a node active in hierarchy of a live scene, and awoken.
    bool IsActiveAndEnabled() const { return _on; }

    // Deferred to the end of the frame.
    void Destroy();

    // Routines run by this component stop when its node is deactivated or
    // destroyed. Starting one runs it up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class Node;
    friend class Engine;
    friend class Lifecycle;

    Node* _node = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _on = false;
    bool _started = false;
    bool _destroyed = false;  // OnDestroy ran
    int _behaviourSlot = -1;  // index in the engine's update list while on
};

}  // namespace engine
