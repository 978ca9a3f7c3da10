/*
 * Ties a component to the engine through its node: enabling, destruction and routines all go that
 * way. Without a node in a scene, destroying and stopping do nothing, while starting a routine
 * asserts.
 */
#include "core/Component.h"

#include <cassert>

#include "Lifecycle.h"
#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"

namespace engine {

Component::~Component() {
    // Routines and the behaviour list refer to this object by address, so both must let go of it
    // before its memory does.
    if (_node != nullptr && _node->GetScene() != nullptr) {
        GetEngine().Routines().StopOwner(this);
        if (_behaviourSlot >= 0) {
            GetEngine().RemoveBehaviour(*this);
        }
    }
}

Engine& Component::GetEngine() const {
    assert(_node != nullptr && "component not attached to a node");
    return _node->GetEngine();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    // Stored even when no step can run now; Lifecycle::Activate reads it once the node becomes
    // active.
    _enabled = enabled;
    if (_node == nullptr || !_node->IsLive() || !_node->ActiveInHierarchy() || IsDestroying()) {
        return;
    }
    // A component not yet awoken is left to Activate, which runs Awake before OnEnable.
    if (enabled && _awoken && !_on) {
        Lifecycle::EnableComponent(*this);
    } else if (!enabled && _on) {
        Lifecycle::DisableComponent(*this);
    }
}

void Component::Destroy() {
    if (_node != nullptr && _node->GetScene() != nullptr) {
        GetEngine().Destroy(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    assert(_node != nullptr && _node->GetScene() != nullptr && "StartRoutine needs a component in a scene");
    if (!_node->ActiveInHierarchy() || IsDestroying()) {
        return {};  // an inactive object cannot run routines
    }
    return GetEngine().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (_node != nullptr && _node->GetScene() != nullptr) {
        GetEngine().Routines().Stop(handle);
    }
}

void Component::StopAllRoutines() {
    if (_node != nullptr && _node->GetScene() != nullptr) {
        GetEngine().Routines().StopOwner(this);
    }
}

}  // namespace engine
