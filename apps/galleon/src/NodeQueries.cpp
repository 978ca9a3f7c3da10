/*
 * Answers questions about the node tree without changing it. Find walks both scenes through Walk
 * and collects the nodes that pass the filters, while Inspect resolves one path through
 * FindNodeByPath and reports what that node's components hold. Both take the screen position from
 * NodeScreenPoint, so the two commands agree on where a node is. The paths that Find returns are
 * meant to be usable as the "path" of Inspect.
 */
#include "NodeQueries.h"

#include <functional>
#include <string>

#include "ClickCommand.h"
#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "core/TypeName.h"
#include "scene3d/Camera.h"
#include "scene3d/Renderer.h"
#include "scene3d/Transform.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace galleon {

namespace {

void Walk(engine::Engine& engine, const std::function<void(engine::Node&)>& visit) {
    // Depth first, a parent before its children. A node being destroyed cuts off its whole
    // subtree. The lambda is held in a std::function because it has to call itself by name.
    std::function<void(engine::Node&)> down = [&](engine::Node& node) {
        if (node.IsDestroying()) {
            return;
        }
        visit(node);
        for (const auto& child : node.Children()) {
            down(*child);
        }
    };
    for (engine::Scene* scene : {engine.Scenes().ActiveScene(), &engine.Scenes().PersistentScene()}) {
        if (scene != nullptr) {
            for (const auto& root : scene->Roots()) {
                down(*root);
            }
        }
    }
}

bool HasComponentNamed(const engine::Node& node, const std::string& name) {
    for (const auto& component : node.Components()) {
        const std::string full = engine::TypeNameOfObject(*component);
        // Either the full type name or its BareName form matches, so a query may leave out the
        // qualification.
        if (full == name || engine::BareName(full) == name) {
            return true;
        }
    }
    return false;
}

nlohmann::json ScreenPoint(engine::Engine& engine, engine::Node& node) {
    if (const std::optional<engine::Vec2> point = NodeScreenPoint(engine, node)) {
        return {point->x, point->y};
    }
    // A node without a screen point still gets a "screen" field, set to null.
    return nullptr;
}

nlohmann::json Vector(engine::Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

std::optional<engine::Vec2> NodeScreenPoint(engine::Engine& engine, engine::Node& node) {
    // The rectangle comes first, so an interface element never needs a camera.
    if (auto* rect = node.GetComponent<engine::RectTransform>()) {
        return rect->ScreenRect().Center();
    }
    auto* transform = node.GetComponent<engine::Transform>();
    engine::Camera* camera = engine::Camera::Main(engine);
    if (transform == nullptr || camera == nullptr) {
        return std::nullopt;
    }
    const engine::Vec3 point = camera->WorldToScreenPoint(transform->Position());
    // The third value is dropped and there is no test against the screen's bounds, so having a
    // point does not prove that the node can be seen.
    return engine::Vec2(point.x, point.y);
}

NodeQueries::NodeQueries(engine::Engine& engine, Driver& driver) : _engine(engine) {
    driver.AddCommand("find", [this](const nlohmann::json& c) { return Find(c); });
    driver.AddCommand("inspect", [this](const nlohmann::json& c) { return Inspect(c); });
}

nlohmann::json NodeQueries::Find(const nlohmann::json& command) {
    // Checked up front because the value calls below throw on a field of another type.
    for (const char* field : {"name", "text", "component"}) {
        if (command.contains(field) && !command[field].is_string()) {
            return DriverError(std::string("find: \"") + field + "\" must be a text");
        }
    }
    if (!command.contains("name") && !command.contains("text") && !command.contains("component")) {
        return DriverError("find needs a \"name\", a \"text\" or a \"component\"");
    }
    const std::string name = command.value("name", "");
    const std::string text = command.value("text", "");
    const std::string component = command.value("component", "");
    nlohmann::json nodes = nlohmann::json::array();
    Walk(_engine, [&](engine::Node& node) {
        const auto* label = node.GetComponent<engine::Text>();
        // The given filters must all hold. An empty name or component filters nothing, while an
        // empty "text" is a real filter: {"text":""} finds nodes whose label is empty, but
        // {"name":""} lists all the nodes walked. The label must sit on the node itself, whereas
        // "press" also looks below a button.
        if ((!name.empty() && node.Name() != name) ||
            (!component.empty() && !HasComponentNamed(node, component)) ||
            (command.contains("text") && (label == nullptr || label->PlainText() != text))) {
            return;
        }
        // Being inactive does not exclude a node here; the "active" field tells the caller.
        nlohmann::json found = {{"path", node.Path()},
                                {"active", node.ActiveInHierarchy()},
                                {"screen", ScreenPoint(_engine, node)}};
        if (label != nullptr) {
            found["text"] = label->PlainText();
        }
        nodes.push_back(std::move(found));
    });
    return {{"ok", true}, {"nodes", std::move(nodes)}};
}

nlohmann::json NodeQueries::Inspect(const nlohmann::json& command) {
    if (!command.contains("path") || !command["path"].is_string()) {
        return DriverError("inspect needs a node \"path\"");
    }
    const std::string path = command["path"];
    // If two nodes share a path, Find can list both, but this describes the one FindNodeByPath
    // meets first.
    engine::Node* node = FindNodeByPath(_engine, path);
    if (node == nullptr) {
        return DriverError("no node at '" + path + "'");
    }
    nlohmann::json components = nlohmann::json::array();
    for (const auto& component : node->Components()) {
        components.push_back(engine::TypeNameOfObject(*component));
    }
    // "activeSelf" is the node's own switch and "active" its state within the hierarchy, so true
    // beside false points to an inactive ancestor. The fields added further down appear just for
    // the components the node has.
    nlohmann::json answer = {{"ok", true},
                             {"path", node->Path()},
                             {"activeSelf", node->ActiveSelf()},
                             {"active", node->ActiveInHierarchy()},
                             {"components", std::move(components)},
                             {"screen", ScreenPoint(_engine, *node)}};
    if (const auto* label = node->GetComponent<engine::Text>()) {
        answer["text"] = label->PlainText();
    }
    if (const auto* image = node->GetComponent<engine::Image>()) {
        answer["fill"] = image->FillAmount();
    }
    if (const auto* renderer = node->GetComponent<engine::MeshRenderer>()) {
        // A renderer without a material leaves "textures" out, while a material without textures
        // gives an empty object.
        if (const engine::Material* material = renderer->GetMaterial()) {
            nlohmann::json textures = nlohmann::json::object();
            for (const auto& texture : material->Textures()) {
                // Keyed by name, so of two textures with the same name the later one stays.
                textures[texture.name] = texture.value;
            }
            answer["textures"] = std::move(textures);
        }
    }
    if (const auto* rect = node->GetComponent<engine::RectTransform>()) {
        answer["anchorMin"] = Vector(rect->AnchorMin());
        answer["anchorMax"] = Vector(rect->AnchorMax());
        answer["anchoredPosition"] = Vector(rect->AnchoredPosition());
        answer["size"] = Vector(rect->Size());
    }
    if (const auto* transform = node->GetComponent<engine::Transform>()) {
        // The same position that NodeScreenPoint passes to the camera.
        const engine::Vec3 position = transform->Position();
        answer["position"] = {position.x, position.y, position.z};
    }
    return answer;
}

}  // namespace galleon
