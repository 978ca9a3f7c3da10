#pragma once
// The world of the main scene: sky, sea and islands, and the player's ship
// in its three forms with the upgradable rooms of each.

namespace engine {
class Node;
}

namespace content::world {

// The ship's heading: its bow points up and to the right of a phone held
// upright, its doors towards the camera.
inline constexpr float ShipYaw = -58;

// The idle camera's tilt, degrees down from the horizon: low enough for a
// strip of sky above the islands.
inline constexpr float CameraPitch = 24;

// Builds "World" under the game root (whose context mediates its objects).
void BuildMainWorld(engine::Node& gameRoot);

}  // namespace content::world
