#include "input/driver/PointerGestures.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/Engine.h"
#include "input/Input.h"

namespace Core::Input {

namespace {

constexpr int GestureFinger = 0;
constexpr double CoordinateLimit = 1e6;
constexpr int MaxDragFrames = 10000;
constexpr int DefaultDragFrames = 10;

nlohmann::json Error(const std::string& message) {
    return {{"ok", false}, {"error", message}};
}

bool IsCoordinate(const nlohmann::json& value) {
    return value.is_number() && std::isfinite(value.get<double>()) &&
           std::fabs(value.get<double>()) < CoordinateLimit;
}

std::optional<engine::Vec2> PointOf(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 2 || !IsCoordinate(value[0]) || !IsCoordinate(value[1])) {
        return std::nullopt;
    }
    return engine::Vec2{value[0].get<float>(), value[1].get<float>()};
}

nlohmann::json Done(int frames) {
    return {{"ok", true}, {"frames", frames}};
}

}  // namespace

nlohmann::json DriverTap(engine::Engine& engine, const nlohmann::json& command) {
    if (!command.contains("x") || !command.contains("y") || !IsCoordinate(command["x"]) ||
        !IsCoordinate(command["y"])) {
        return Error("tap needs numbers \"x\" and \"y\" in pixels");
    }
    const engine::Vec2 at{command["x"].get<float>(), command["y"].get<float>()};
    auto& input = engine.Extension<engine::Input>();
    input.TouchDown(GestureFinger, at);
    engine.Step();
    input.TouchUp(GestureFinger);
    engine.Step();
    return Done(2);
}

nlohmann::json DriverDrag(engine::Engine& engine, const nlohmann::json& command) {
    const auto from = command.contains("from") ? PointOf(command["from"]) : std::nullopt;
    const auto to = command.contains("to") ? PointOf(command["to"]) : std::nullopt;
    if (!from || !to) {
        return Error("drag needs \"from\" and \"to\", each [x, y] in pixels");
    }
    int frames = DefaultDragFrames;
    if (command.contains("frames")) {
        const auto& value = command["frames"];
        if (!value.is_number_integer() || value.get<long long>() < 1 ||
            value.get<long long>() > MaxDragFrames) {
            return Error("drag \"frames\" must be a whole number from 1 to " + std::to_string(MaxDragFrames));
        }
        frames = value.get<int>();
    }
    auto& input = engine.Extension<engine::Input>();
    input.TouchDown(GestureFinger, *from);
    engine.Step();
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        input.TouchMove(GestureFinger, *from + (*to - *from) * t);
        engine.Step();
    }
    input.TouchUp(GestureFinger);
    engine.Step();
    return Done(frames + 2);
}

}  // namespace Core::Input
