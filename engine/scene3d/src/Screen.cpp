/*
 * Stores the screen size, never below zero, and resizes a safe area that covered the whole screen.
 */
#include "scene3d/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height) {
    // Must be compared against the old size, before it is overwritten.
    const bool wholeScreenSafe =
        _safeArea == Rect{0, 0, static_cast<float>(_width), static_cast<float>(_height)};
    _width = std::max(0, width);
    _height = std::max(0, height);
    if (wholeScreenSafe) {
        _safeArea = Rect{0, 0, static_cast<float>(_width), static_cast<float>(_height)};
    }
}

}  // namespace engine
