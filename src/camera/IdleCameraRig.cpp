/*
 * Builds the rig's nodes and components under a parent, copies the settings into them and returns
 * the parts. The perspective flag picks the bounds applier, the projection and the zoomer, and
 * these three have to agree. The controller's handles are filled in last, once the parts exist;
 * its Awake adds a tick only for a handle that is set.
 */
#include "camera/IdleCameraRig.h"

#include "camera/ICZoomerOrthographic.h"
#include "camera/ICZoomerPerspective.h"
#include "scene3d/Transform.h"

namespace Core::Camera {

IdleCameraRig BuildIdleCameraRig(engine::Node& parent, const IdleCameraRigSettings& settings) {
    IdleCameraRig rig;
    rig.root = &parent.AddChild("IdleCamera");
    engine::Transform::Ensure(*rig.root);
    rig.controller = &rig.root->AddComponent<IdleCameraController>();
    rig.bounds = &rig.root->AddComponent<ICBounds>();
    rig.bounds->sizeX = settings.sizeX;
    rig.bounds->sizeZ = settings.sizeZ;

    rig.pivot = &rig.root->AddChild("Pivot");
    engine::Transform::Ensure(*rig.pivot);
    rig.mover = &rig.pivot->AddComponent<ICMover>();
    if (settings.perspective) {
        rig.boundsApplier = &rig.pivot->AddComponent<ICBoundsApplierPerspective>();
    } else {
        rig.boundsApplier = &rig.pivot->AddComponent<ICBoundsApplierOrthographic>();
    }

    // A sibling of the pivot, not its child, so it does not inherit the pivot's movement; the
    // follow component links the two.
    rig.cameraNode = &rig.root->AddChild("Camera");
    engine::Transform::Ensure(*rig.cameraNode).SetLocalEulerAngles({settings.pitch, 0, 0});
    rig.camera = &rig.cameraNode->AddComponent<engine::Camera>();
    rig.camera->SetOrthographic(!settings.perspective);
    rig.camera->SetFieldOfView(settings.fieldOfView);
    rig.camera->SetMain(settings.mainCamera);
    rig.followTo = &rig.cameraNode->AddComponent<ICFollowTo>();
    rig.followTo->_followee = rig.pivot->GetHandle();
    // In perspective the zoomer's start overwrites this with the default zoom, since both use the
    // same offset. In orthographic form it stays, because zooming there changes only the camera's
    // size.
    rig.followTo->_offset = settings.followDistance;
    if (settings.perspective) {
        rig.zoomer = &rig.cameraNode->AddComponent<ICZoomerPerspective>();
    } else {
        rig.zoomer = &rig.cameraNode->AddComponent<ICZoomerOrthographic>();
    }
    rig.zoomer->minZoom = settings.minZoom;
    // Not clamped when the zoomer starts: a default outside the limits is shown first, then Tick
    // draws it back to the nearer limit.
    rig.zoomer->_defaultZoom = settings.defaultZoom;
    rig.zoomer->maxZoom = settings.maxZoom;
    rig.clickSender = &rig.cameraNode->AddComponent<ICClickSender>();

    IdleCameraController& controller = *rig.controller;
    controller._camera = rig.camera;
    controller._clickSender = rig.clickSender;
    controller._mover = rig.mover;
    controller._zoomer = rig.zoomer;
    controller._bounds = rig.bounds;
    controller._boundsApplier = rig.boundsApplier;
    controller._followTo = rig.followTo;
    return rig;
}

}  // namespace Core::Camera
