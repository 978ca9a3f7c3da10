#pragma once
// The idle camera rig as a scene branch, built from its authored settings:
//
//   IdleCamera  IdleCameraController, ICBounds
//     Pivot     ICMover, ICBoundsApplier (of the camera's form)
//     Camera    engine camera tilted pitch degrees down, ICFollowTo (behind
//               the pivot), ICZoomer (of the camera's form), ICClickSender
//
// The branch must lie in the hierarchy of the context that installed
// EventCatcherInstaller and IdleCameraInstaller, as the play area's catcher.

#include "camera/ICBounds.h"
#include "camera/ICBoundsApplier.h"
#include "camera/ICClickSender.h"
#include "camera/ICFollowTo.h"
#include "camera/ICMover.h"
#include "camera/ICZoomer.h"
#include "camera/IdleCameraController.h"
#include "core/Node.h"
#include "scene3d/Camera.h"

namespace Core::Camera {

struct IdleCameraRigSettings {
    bool perspective = false;
    float pitch = 30;        // degrees down from the horizon
    float fieldOfView = 60;  // perspective only
    float sizeX = 100;       // the ground rectangle the view stays in
    float sizeZ = 100;
    float followDistance = 30;
    // The zoomer's limits and its zoom at start (the follow distance, in perspective).
    float minZoom = 20;
    float defaultZoom = 30;
    float maxZoom = 50;
    bool mainCamera = true;
};

struct IdleCameraRig {
    engine::Node* root = nullptr;
    engine::Node* pivot = nullptr;
    engine::Node* cameraNode = nullptr;
    engine::Camera* camera = nullptr;
    IdleCameraController* controller = nullptr;
    ICMover* mover = nullptr;
    ICZoomer* zoomer = nullptr;
    ICBounds* bounds = nullptr;
    ICBoundsApplier* boundsApplier = nullptr;
    ICFollowTo* followTo = nullptr;
    ICClickSender* clickSender = nullptr;
};

// Builds "IdleCamera" under parent; the pointers are valid until the nodes go.
IdleCameraRig BuildIdleCameraRig(engine::Node& parent, const IdleCameraRigSettings& settings = {});

}  // namespace Core::Camera
