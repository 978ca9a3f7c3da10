#pragma once
// The game's window templates (the money counter and the upgrade panel),
// registered under the resource folder "Windows", and the interface of the
// game scene: the head-up and popup canvases with their window managers,
// and the voyage bar.

namespace engine {
class Node;
class Resources;
}  // namespace engine

namespace content::ui {

void RegisterGameWindows(engine::Resources& resources);

// Builds the two canvases under the game scene's root and puts the two
// window managers on the root itself, ahead of its context view, so that
// they are registered with the window service before the context's boot
// sequence opens the money counter.
void BuildGameInterface(engine::Node& gameRoot);

// A screen-wide canvas under parent, scaled from the 1080 x 1920 reference,
// that the pointer hits; higher sort orders draw over lower ones.
engine::Node& ScreenCanvas(engine::Node& parent, const char* name, int sortOrder);

}  // namespace content::ui
