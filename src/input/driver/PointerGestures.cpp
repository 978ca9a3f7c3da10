/*
 * Plays scripted taps and drags by writing touches into the engine's input state and stepping the
 * engine between them. Both commands check their whole input before the first touch, so an error
 * return leaves no finger down. Calls block until the release has been stepped, and the answer
 * reports how many steps were taken.
 */
#include "input/driver/PointerGestures.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/Engine.h"
#include "rawinput/Input.h"

namespace Core::Input {

namespace {

constexpr int GestureFinger = 0;
constexpr int MaxDragFrames = 10000;
constexpr int DefaultDragFrames = 10;

nlohmann::json Error(const std::string& message) {
    return {{"ok", false}, {"error", message}};
}

// The point of an [x, y] array, or why it is none.
std::optional<engine::Vec2> PointOf(const nlohmann::json& value, const std::string& name,
                                    std::string& error) {
    // The shape is checked first, since the indexing below relies on exactly two elements.
    if (!value.is_array() || value.size() != 2) {
        error = "drag needs \"from\" and \"to\", each [x, y] in pixels";
        return std::nullopt;
    }
    for (int i = 0; i < 2; ++i) {
        if (auto problem = CoordinateProblem(value[i], name + "[" + std::to_string(i) + "]")) {
            error = "drag " + *problem;
            return std::nullopt;
        }
    }
    return engine::Vec2{value[0].get<float>(), value[1].get<float>()};
}

nlohmann::json Done(int frames) {
    return {{"ok", true}, {"frames", frames}};
}

}  // namespace

std::optional<std::string> CoordinateProblem(const nlohmann::json& value, const std::string& name) {
    if (!value.is_number()) {
        return name + " must be a number of pixels";
    }
    const double number = value.get<double>();
    // NaN needs the finite test because it would pass the comparison. The bound itself is refused:
    // 999999.5 is accepted, 1000000 is not.
    if (!std::isfinite(number) || std::fabs(number) >= DriverCoordinateLimit) {
        // Converted to a whole number so that the message reads 1000000 without decimals.
        const std::string limit = std::to_string(static_cast<long long>(DriverCoordinateLimit));
        return name + " must lie within -" + limit + " and " + limit + " pixels";
    }
    return std::nullopt;
}

nlohmann::json DriverTap(engine::Engine& engine, const nlohmann::json& command) {
    // Presence is tested before indexing, because operator[] on a const object requires the key to
    // exist.
    if (!command.contains("x") || !command.contains("y")) {
        return Error("tap needs numbers \"x\" and \"y\" in pixels");
    }
    for (const char* name : {"x", "y"}) {
        if (auto problem = CoordinateProblem(command[name], "\"" + std::string(name) + "\"")) {
            return Error("tap " + *problem);
        }
    }
    const engine::Vec2 at{command["x"].get<float>(), command["y"].get<float>()};
    auto& input = engine.Extension<engine::Input>();
    input.TouchDown(GestureFinger, at);
    // Without a step between press and release the engine would have no frame in which the finger
    // is down.
    engine.Step();
    input.TouchUp(GestureFinger);
    engine.Step();
    return Done(2);
}

nlohmann::json DriverDrag(engine::Engine& engine, const nlohmann::json& command) {
    if (!command.contains("from") || !command.contains("to")) {
        return Error("drag needs \"from\" and \"to\", each [x, y] in pixels");
    }
    std::string error;
    const auto from = PointOf(command["from"], "\"from\"", error);
    // Skipped when "from" is bad, so the message names the first problem.
    const auto to = from ? PointOf(command["to"], "\"to\"", error) : std::nullopt;
    if (!from || !to) {
        return Error(error);
    }
    int frames = DefaultDragFrames;
    if (command.contains("frames")) {
        const auto& value = command["frames"];
        // The type test comes first, so 5.0 or "5" is refused before conversion. Comparing as long
        // long keeps a large number from being narrowed to int before the range check.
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
        // Starts at 1 because the press already stands at the start point. From (0, 0) to (100,
        // 50) in 10 frames, the first move goes to (10, 5) and the last, with t exactly 1, to
        // (100, 50).
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        input.TouchMove(GestureFinger, *from + (*to - *from) * t);
        engine.Step();
    }
    input.TouchUp(GestureFinger);
    engine.Step();
    // The press and release steps are added: the default 10 moves answer 12.
    return Done(frames + 2);
}

}  // namespace Core::Input
