#pragma once
// EventTranslator: one SDL event at a time into the engine. Pointer positions
// become pixels from the lower left; SDL's finger ids become fingers 0, 1, 2...
// (the lowest free number), and the mouse events SDL makes up from touches are
// dropped, so a finger is never seen twice.

#include <SDL.h>

#include <functional>
#include <vector>

#include "math/Types.h"

namespace engine {
class Engine;
class Input;
}  // namespace engine

namespace engine::sdl {

class EventTranslator {
  public:
    struct Surface {
        int width = 0;  // drawable pixels
        int height = 0;
        float pixelsPerPointX = 1;  // drawable pixels per window coordinate
        float pixelsPerPointY = 1;
    };

    // onResize is called when the window's size changed.
    EventTranslator(Engine& engine, Input& input, std::function<void()> onResize)
        : _engine(engine), _input(input), _onResize(std::move(onResize)) {}

    void SetSurface(const Surface& surface) { _surface = surface; }
    // False: only closing and resizing are handled.
    void SetReadsInput(bool reads) { _readsInput = reads; }
    void Handle(const SDL_Event& event);
    bool Minimised() const { return _minimised; }

  private:
    Vec2 FromWindow(float x, float y) const;
    Vec2 FromTouch(float x, float y) const;
    int FingerFor(SDL_FingerID finger, bool make);
    void ForgetFinger(SDL_FingerID finger);
    void HandleWindow(const SDL_WindowEvent& event);

    Engine& _engine;
    Input& _input;
    std::function<void()> _onResize;
    Surface _surface;
    std::vector<SDL_FingerID> _fingers;  // index = engine finger id
    std::vector<bool> _fingerUsed;
    bool _minimised = false;
    bool _readsInput = true;
};

}  // namespace engine::sdl
