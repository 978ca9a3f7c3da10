#pragma once
// Settings of a game window, checked when the window opens.

#include <optional>
#include <string>

#include "math/Types.h"
#include "render/Renderer.h"

namespace engine::sdl {

// The OpenGL the window's context speaks: 3.3 core as desktops have, or ES
// 3.0 as phones have (the same drawing either way).
enum class GraphicsApi { OpenGl, OpenGlEs };

struct WindowOptions {
    std::string title;  // empty: the engine's product name
    // Size in screen points (pixels on a display without scaling).
    int width = 540;
    int height = 960;
    bool resizable = true;
    // Not shown on the desktop (tests, captures): the window still draws.
    bool hidden = false;
    GraphicsApi api = GraphicsApi::OpenGl;
    // Waits for the display's refresh when presenting, where the driver can.
    bool vsync = true;
    // Frames a second RunFrame holds to by sleeping; 0 runs as fast as it can.
    int maxFramesPerSecond = 60;
    // A device profile's safe area, in fractions of the window from the lower
    // left (x, y, width, height); none: the whole window is safe.
    std::optional<Rect> safeArea;
    // False: the window's keys, pointer, focus and minimising do not reach
    // the engine (a replay shows its frames); closing it still quits.
    bool readsInput = true;
    // The device model the Screen reports; empty keeps "Desktop".
    std::string deviceModel;
    RendererOptions renderer;
};

}  // namespace engine::sdl
