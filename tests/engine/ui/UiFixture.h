#pragma once
// The little world of the interface tests: a live scene with one overlay
// canvas that takes pointer events, on the headless 1080 x 1920 screen at
// scale factor 1, so canvas units are pixels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Node.h"
#include "core/Scene.h"
#include "rawinput/Input.h"
#include "support/CornerRect.h"
#include "support/TestEngine.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/EventTrigger.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace ui_test {

using namespace engine;

struct UiFixture : ::testing::Test {
    testing_support::TestEngine engine;
    Scene* scene = nullptr;
    Node* canvasNode = nullptr;
    Canvas* canvas = nullptr;
    Input& input = engine->Extension<Input>();

    UiFixture() {
        scene = &engine.LoadScene([](Scene&) {});
        canvasNode = &scene->CreateRoot("Canvas");
        canvas = &canvasNode->AddComponent<Canvas>();
        canvasNode->AddComponent<CanvasHitTester>();
    }

    EventSystem& Events() { return engine->Extension<EventSystem>(); }

    // A node with a rectangle whose lower-left corner is at (x, y) in its
    // parent's lower-left corner, of the given size.
    static Node& AddRect(Node& parent, const std::string& name, Rect r) {
        return testing_support::AddCornerRect(parent, name, r);
    }
    static Node& AddImage(Node& parent, const std::string& name, Rect r) {
        return testing_support::AddCornerImage(parent, name, r).GetNode();
    }

    // Mouse: one frame per step.
    void MouseDown(Vec2 at, MouseButton button = MouseButton::Left) {
        input.MovePointer(at);
        input.PressMouseButton(button);
        engine->Step();
    }
    void MouseMove(Vec2 to) {
        input.MovePointer(to);
        engine->Step();
    }
    void MouseUp(MouseButton button = MouseButton::Left) {
        input.ReleaseMouseButton(button);
        engine->Step();
    }
    void Tap(Vec2 at) {
        MouseDown(at);
        MouseUp();
    }
};

// Writes "name:event(pointerId)" for every event its node receives.
struct Journal {
    std::vector<std::string> lines;
    Connections connections;

    void Watch(Node& node) {
        auto& trigger = node.AddComponent<EventTrigger>();
        const std::string name = node.Name();
        auto note = [this, name](const char* what) {
            return [this, name, what](const PointerEvent& e) {
                lines.push_back(name + ":" + what + "(" + std::to_string(e.pointerId) + ")");
            };
        };
        connections += trigger.OnDown(note("down"));
        connections += trigger.OnUp(note("up"));
        connections += trigger.OnClick(note("click"));
        connections += trigger.OnDragged(note("drag"));
        connections += trigger.OnScrolled(note("scroll"));
        connections += trigger.OnSelected([this, name] { lines.push_back(name + ":select"); });
        connections += trigger.OnDeselected([this, name] { lines.push_back(name + ":deselect"); });
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

}  // namespace ui_test
