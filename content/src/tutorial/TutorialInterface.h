#pragma once
// The first-session tutorial's canvas in the game scene, above the windows:
// the shade with its cut-out, the pointer, and the guide (the parrot and its
// speech bubble, with a skip button), with the lines of the three steps.

namespace engine {
class Node;
}

namespace content::tutorial {

void BuildTutorial(engine::Node& gameRoot);

}  // namespace content::tutorial
