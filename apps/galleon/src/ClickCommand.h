#pragma once
// The driver's "click" and "press": a tap of the mouse at the centre of an
// interface element, named by its node path for "click"
// ("GDPRCanvas/Popup/Panel/ValidateButton") or, for "press", the one active,
// interactable button whose label shows a text ("UPGRADE"). The mouse goes
// down on the next frame and up on the one after, so the tap reaches the
// element the way a player's click would (what covers it gets it instead).

#include <optional>
#include <string>
#include <string_view>

#include "Driver.h"
#include "core/Event.h"
#include "math/Types.h"

namespace engine {
class Node;
}

namespace galleon {

// The node at a path whose first part names a root of the active or the
// persistent scene; nullopt-like null when there is none.
engine::Node* FindNodeByPath(engine::Engine& engine, std::string_view path);

class ClickCommand {
  public:
    ClickCommand(engine::Engine& engine, Driver& driver);

  private:
    nlohmann::json Click(const nlohmann::json& command);
    nlohmann::json Press(const nlohmann::json& command);
    nlohmann::json TapCentreOf(engine::Node& node);

    engine::Engine& _engine;
    bool _releasePending = false;
    engine::Connection _inputPhase;
};

}  // namespace galleon
