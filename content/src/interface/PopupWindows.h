#pragma once
// The templates of the flag and hire popups, registered under "Windows".
// The flag popup's picker changes the ship's flag material.

namespace engine {
class Engine;
}

namespace content::ui {

void RegisterPopupWindows(engine::Engine& engine);

}  // namespace content::ui
