#pragma once
// The loading screen of the App Context scene.

namespace engine {
class Node;
}

namespace content {

// Builds the loading screen under parent: an overlay canvas with a canvas
// group, a boot progress bar, an animated bar and the studio icon.
engine::Node& BuildLoadingScreen(engine::Node& parent);

}  // namespace content
