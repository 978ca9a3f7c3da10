#include "ClickCommand.h"

#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "rawinput/Input.h"
#include "ui/RectTransform.h"

namespace galleon {

engine::Node* FindNodeByPath(engine::Engine& engine, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (engine::Scene* scene : {engine.Scenes().ActiveScene(), &engine.Scenes().PersistentScene()}) {
        if (scene == nullptr) {
            continue;
        }
        for (const auto& root : scene->Roots()) {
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
    _inputPhase = engine.OnPhase(engine::FramePhase::Input, [this, &input] {
        if (_releasePending) {
            input.ReleaseMouseButton(engine::MouseButton::Left);
            _releasePending = false;
        }
    });
    driver.AddCommand("click", [this](const nlohmann::json& c) { return Click(c); });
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
    if (!node->ActiveInHierarchy()) {
        return DriverError("the node at '" + path + "' is not active");
    }
    auto* rect = node->GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return DriverError("the node at '" + path + "' is not an interface element");
    }
    const engine::Vec2 centre = rect->ScreenRect().Center();
    auto& input = _engine.Extension<engine::Input>();
    input.MovePointer(centre);
    input.PressMouseButton(engine::MouseButton::Left);
    _releasePending = true;
    return {{"ok", true}, {"x", centre.x}, {"y", centre.y}};
}

}  // namespace galleon
