#pragma once
// The driver's "find" and "inspect": the nodes of the active and surviving
// scenes by name, label text or component class, and one node's state by its
// path. A node's screen point is its rectangle's centre for an interface
// element, else its position seen through the main camera (none without one).

#include <optional>

#include "Driver.h"
#include "math/Types.h"

namespace engine {
class Node;
}

namespace galleon {

// Where "find" says a node is on the screen, in pixels from the lower left.
std::optional<engine::Vec2> NodeScreenPoint(engine::Engine& engine, engine::Node& node);

class NodeQueries {
  public:
    // Adds "find" and "inspect" to the driver.
    NodeQueries(engine::Engine& engine, Driver& driver);

  private:
    nlohmann::json Find(const nlohmann::json& command);
    nlohmann::json Inspect(const nlohmann::json& command);

    engine::Engine& _engine;
};

}  // namespace galleon
