/*
 * Turns SDL events into calls on Input and Engine. Handle first drops what a window that reads no
 * input should ignore, then routes by type: keys, text, mouse and touches go to Input, and window
 * events go to HandleWindow, which raises focus and pause changes or asks for a resize or quit.
 * Positions are converted with the Surface last given by SetSurface, so it must be set before the
 * first pointer event and after each size change. The finger table ties the events of one touch to
 * one number from down to up.
 */
#include "EventTranslator.h"

#include <algorithm>
#include <cmath>

#include "KeyMap.h"
#include "core/Engine.h"
#include "rawinput/Input.h"

namespace engine::sdl {

// Scales to drawable pixels and floors before flipping, so the result is a whole pixel index. With
// a height of 1920 and 2 pixels per point, y = 10 becomes 20 from the top and 1899 from the
// bottom; y = 0 gives 1919, the top row.
Vec2 EventTranslator::FromWindow(float x, float y) const {
    const float px = std::floor(x * _surface.pixelsPerPointX);
    const float py = std::floor(y * _surface.pixelsPerPointY);
    return {px, static_cast<float>(_surface.height) - 1.0f - py};
}

Vec2 EventTranslator::FromTouch(float x, float y) const {
    // Finger coordinates are fractions of the window, from its top left.
    return {x * static_cast<float>(_surface.width), (1.0f - y) * static_cast<float>(_surface.height)};
}

// Returns the number held by an SDL finger, or -1 when it has none and make is false. A freed slot
// keeps its old SDL id, so a match counts only while the slot is in use.
int EventTranslator::FingerFor(SDL_FingerID finger, bool make) {
    for (size_t i = 0; i < _fingers.size(); ++i) {
        if (_fingerUsed[i] && _fingers[i] == finger) {
            return static_cast<int>(i);
        }
    }
    if (!make) {
        return -1;
    }
    // Reusing the lowest free slot keeps numbers small: if fingers 0 and 1 are down and 0 lifts,
    // the next touch becomes 0 while the other stays 1.
    for (size_t i = 0; i < _fingers.size(); ++i) {
        if (!_fingerUsed[i]) {
            _fingers[i] = finger;
            _fingerUsed[i] = true;
            return static_cast<int>(i);
        }
    }
    _fingers.push_back(finger);
    _fingerUsed.push_back(true);
    return static_cast<int>(_fingers.size() - 1);
}

void EventTranslator::ForgetFinger(SDL_FingerID finger) {
    const int id = FingerFor(finger, false);
    if (id >= 0) {
        // The slot is only marked free; erasing it would renumber the later fingers while they are
        // still down.
        _fingerUsed[static_cast<size_t>(id)] = false;
    }
}

void EventTranslator::Handle(const SDL_Event& event) {
    if (!_readsInput) {
        const bool kept = event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT &&
                                                     (event.window.event == SDL_WINDOWEVENT_CLOSE ||
                                                      event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED));
        if (!kept) {
            return;
        }
    }
    switch (event.type) {
        case SDL_QUIT:
            _engine.Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat != 0) {
                break;  // a held key is held, not pressed again
            }
            const Key key = KeyFromSdl(event.key.keysym.sym);
            if (key == Key::None) {
                break;
            }
            if (event.type == SDL_KEYDOWN) {
                _input.PressKey(key);
            } else {
                _input.ReleaseKey(key);
            }
            break;
        }
        case SDL_TEXTINPUT:
            _input.TypeText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                _input.MovePointer(
                    FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            // Count stands for "no button the engine knows": other buttons leave it unchanged, and
            // the event is dropped before it moves the pointer.
            MouseButton button = MouseButton::Count;
            switch (event.button.button) {
                case SDL_BUTTON_LEFT:
                    button = MouseButton::Left;
                    break;
                case SDL_BUTTON_RIGHT:
                    button = MouseButton::Right;
                    break;
                case SDL_BUTTON_MIDDLE:
                    button = MouseButton::Middle;
                    break;
                default:
                    break;
            }
            if (button == MouseButton::Count) {
                break;
            }
            // The press happens where the button was, even without a motion event before it.
            _input.MovePointer(
                FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                _input.PressMouseButton(button);
            } else {
                _input.ReleaseMouseButton(button);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            // SDL reports a flipped wheel with opposite signs, so -1 turns the values back: a
            // flipped preciseY of 0.5 scrolls by -0.5.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            _input.Scroll({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            break;
        }
        case SDL_FINGERDOWN:
            _input.TouchDown(FingerFor(event.tfinger.fingerId, true),
                             FromTouch(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION: {
            const int id = FingerFor(event.tfinger.fingerId, false);
            // A finger without a number is ignored, such as one still down after a focus loss
            // freed its slot; it counts again only from its next down event.
            if (id >= 0) {
                _input.TouchMove(id, FromTouch(event.tfinger.x, event.tfinger.y));
            }
            break;
        }
        case SDL_FINGERUP: {
            const int id = FingerFor(event.tfinger.fingerId, false);
            if (id >= 0) {
                // TouchUp takes no position, so the lift point is sent as a move first. The slot
                // is freed last, once Input has finished with the number.
                _input.TouchMove(id, FromTouch(event.tfinger.x, event.tfinger.y));
                _input.TouchUp(id);
                ForgetFinger(event.tfinger.fingerId);
            }
            break;
        }
        default:
            break;
    }
}

void EventTranslator::HandleWindow(const SDL_WindowEvent& event) {
    ApplicationEvents& application = _engine.Application();
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Raised only on a change. ApplicationEvents starts out focused, so the first gain
            // after opening raises nothing.
            if (!application.HasFocus()) {
                application.RaiseFocus(true);
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys and buttons released elsewhere would never come up here.
            _input.ReleaseAll();
            // Matches the release above: late events of the old touches find no number, and new
            // touches count from 0 again.
            std::fill(_fingerUsed.begin(), _fingerUsed.end(), false);
            if (application.HasFocus()) {
                application.RaiseFocus(false);
            }
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!_minimised) {
                // Kept apart from the application's pause, because Window reads it to skip drawing
                // and to slow its frame rate.
                _minimised = true;
                if (!application.Paused()) {
                    application.RaisePause(true);
                }
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // Only the pause a minimise made is ended here.
            if (_minimised) {
                // Cleared at once, so a second of these events for the same return does nothing.
                _minimised = false;
                if (application.Paused()) {
                    application.RaisePause(false);
                }
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Window answers with UpdateScreen, which sets a new Surface before the next event of
            // the same pump is converted.
            _onResize();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            _engine.Quit();
            break;
        default:
            break;
    }
}

}  // namespace engine::sdl
