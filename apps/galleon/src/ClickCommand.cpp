/*
 * Turns two driver commands into a scripted left mouse tap. Both handlers first resolve the
 * command to one node, by path or by label text, and answer with an error when that fails. They
 * then hand the node to TapCentreOf, which moves the pointer, presses the button and sets
 * _releasePending. The callback registered for the input phase lets the button go later, so frames
 * have to advance after the answer before the tap is complete.
 */
#include "ClickCommand.h"

#include <vector>

#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "rawinput/Input.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace galleon {

engine::Node* FindNodeByPath(engine::Engine& engine, std::string_view path) {
    // Without a slash, find returns npos: substr(0, npos) is then the whole path and rest stays
    // empty, so the root itself is the answer. "A/B/C" gives the root name "A" and the rest "B/C".
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // The active scene comes first, so it wins when both scenes hold the same path.
    for (engine::Scene* scene : {engine.Scenes().ActiveScene(), &engine.Scenes().PersistentScene()}) {
        if (scene == nullptr) {
            continue;
        }
        for (const auto& root : scene->Roots()) {
            // Several roots may share a name. One that lacks the rest of the path does not end the
            // search; the next root of that name is tried.
            if (root->Name() == rootName && !root->IsDestroying()) {
                if (engine::Node* found = rest.empty() ? root.get() : root->Find(rest)) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

ClickCommand::ClickCommand(engine::Engine& engine, Driver& driver) : _engine(engine) {
    auto& input = engine.Extension<engine::Input>();
    // The release waits for the phase because a button let go right after its press, inside the
    // command, would be down and up again before a frame could see it.
    _inputPhase = engine.OnPhase(engine::FramePhase::Input, [this, &input] {
        if (_releasePending) {
            input.ReleaseMouseButton(engine::MouseButton::Left);
            _releasePending = false;
        }
    });
    driver.AddCommand("click", [this](const nlohmann::json& c) { return Click(c); });
    driver.AddCommand("press", [this](const nlohmann::json& c) { return Press(c); });
}

namespace {
// Under a disabled canvas nothing is drawn or hit.
bool OnShownCanvas(const engine::Node& node) {
    // One disabled canvas on the node or on an ancestor is enough to hide it. A node with no
    // canvas above it counts as shown.
    for (const engine::Node* at = &node; at != nullptr; at = at->Parent()) {
        if (const auto* canvas = at->GetComponent<engine::Canvas>();
            canvas != nullptr && !canvas->Enabled()) {
            return false;
        }
    }
    return true;
}

// Active, interactable buttons of the active and surviving scenes with a
// label (a text on the button's node or below it) that shows text.
std::vector<engine::Button*> ButtonsShowing(engine::Engine& engine, const std::string& text) {
    std::vector<engine::Button*> found;
    for (engine::Scene* scene : {engine.Scenes().ActiveScene(), &engine.Scenes().PersistentScene()}) {
        if (scene == nullptr) {
            continue;
        }
        for (engine::Button* button : scene->GetComponentsInChildren<engine::Button>()) {
            if (!button->IsActiveAndEnabled() || !button->IsInteractable() ||
                !OnShownCanvas(button->GetNode())) {
                continue;
            }
            for (engine::Text* label : button->GetNode().GetComponentsInChildren<engine::Text>()) {
                if (label->PlainText() == text) {
                    found.push_back(button);
                    // A button with two matching labels must be listed once, or Press would refuse
                    // it as ambiguous.
                    break;
                }
            }
        }
    }
    return found;
}
}  // namespace

nlohmann::json ClickCommand::Press(const nlohmann::json& command) {
    if (!command.contains("text") || !command["text"].is_string() ||
        command["text"].get<std::string>().empty()) {
        return DriverError("press needs the \"text\" of a button's label");
    }
    const std::string text = command["text"];
    const std::vector<engine::Button*> buttons = ButtonsShowing(_engine, text);
    if (buttons.empty()) {
        return DriverError("no active, interactable button shows '" + text + "'");
    }
    // With several matches nothing is tapped; the answer lists their paths, so that the caller can
    // pick one and send "click" instead.
    if (buttons.size() > 1) {
        std::string paths;
        for (engine::Button* button : buttons) {
            paths += (paths.empty() ? "" : ", ") + button->GetNode().Path();
        }
        return DriverError(std::to_string(buttons.size()) + " buttons show '" + text + "': " + paths);
    }
    nlohmann::json answer = TapCentreOf(buttons.front()->GetNode());
    answer["path"] = buttons.front()->GetNode().Path();
    return answer;
}

nlohmann::json ClickCommand::Click(const nlohmann::json& command) {
    if (!command.contains("path") || !command["path"].is_string() ||
        command["path"].get<std::string>().empty()) {
        return DriverError("click needs a node \"path\"");
    }
    const std::string path = command["path"];
    engine::Node* node = FindNodeByPath(_engine, path);
    if (node == nullptr) {
        return DriverError("no node at '" + path + "'");
    }
    // Click asks less than Press: the node need not be a button, nor interactable, nor under an
    // enabled canvas.
    if (!node->ActiveInHierarchy()) {
        return DriverError("the node at '" + path + "' is not active");
    }
    if (node->GetComponent<engine::RectTransform>() == nullptr) {
        return DriverError("the node at '" + path + "' is not an interface element");
    }
    return TapCentreOf(*node);
}

// Needs a node with a RectTransform; Click tests for one first.
nlohmann::json ClickCommand::TapCentreOf(engine::Node& node) {
    auto* rect = node.GetComponent<engine::RectTransform>();
    // An element scrolled out of its list is brought into view first, as a player would scroll to it.
    if (auto* list = node.GetComponentInParent<engine::ScrollView>()) {
        list->ScrollIntoView(*rect);
    }
    // Read after the scrolling, which can move the element; a centre taken earlier would be its
    // old place.
    const engine::Vec2 centre = rect->ScreenRect().Center();
    auto& input = _engine.Extension<engine::Input>();
    input.MovePointer(centre);
    input.PressMouseButton(engine::MouseButton::Left);
    _releasePending = true;
    return {{"ok", true}, {"x", centre.x}, {"y", centre.y}};
}

}  // namespace galleon
