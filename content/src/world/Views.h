#pragma once
// The two ways of looking at the ship and the cameras between them, built
// once the idle camera rig stands (the rig is the upgrade view's camera).
// The layout:
//
//   IdleCamera        the idle camera rig: the side camera of the upgrade
//                     view (main), taps through its click sender
//     MorphCamera     the morph's close-up; its authored local pose, in the
//                     rig's space as the side camera's is, is where the
//                     close-up flies (low off the ship's bow quarter)
//   OverviewCamera    the strategy camera's root, pinned each frame to an
//                     anchor that rides with the ship (FingerTrackCameraFollower)
//     Camera          high behind the ship's quarter, looking past it along
//                     its course to the islands coming up (main); in the
//                     overview, taps reach the world through it
//                     (CameraSwitchMediator)
//   ViewSwitchCamera  flies from one view's camera to the other's (main)
//   HUD/ViewSwitch    the switch button ("OVERVIEW" / "UPGRADE") at the
//                     bottom right, and above it in the overview the pointer
//
// Only one of the cameras is on at a time, and whichever it is is the main
// camera, so taps and the driver's screen points go through the camera
// being looked through. Chests on and around the ship can be tapped in both
// views: nothing covers the deck in the upgrade view, and in the overview
// the tarps cover only the rooms.

namespace Core::Camera {
struct IdleCameraRig;
}

namespace engine {
class Node;
}

namespace content::world {

// The views' cameras and button under the game root, for the ship in the world.
void BuildViews(engine::Node& gameRoot, const Core::Camera::IdleCameraRig& rig);

}  // namespace content::world
