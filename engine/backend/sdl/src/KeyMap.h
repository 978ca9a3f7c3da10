#pragma once
// SDL key codes to the engine's keys. Letters and digits follow the keyboard
// layout (the key that types "a" is Key::A); keys the engine does not name map
// to Key::None.

#include <SDL.h>

#include "rawinput/Key.h"

namespace engine::sdl {

Key KeyFromSdl(SDL_Keycode code);

}  // namespace engine::sdl
