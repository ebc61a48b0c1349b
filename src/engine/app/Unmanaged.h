#pragma once

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace engine {

/// Moves and sizes a window, in its own units from the top left, where nobody else would: on an X server with no window
/// manager. SDL only asks a manager to make a window fullscreen, and then counts it as the size of the screen.
/// Elsewhere does nothing. No X error on the way ends the program.
void placeIfUnmanaged(SDL_Window* window, const Rect& place);

/// Gives a shown window the keys where nobody else would: on an X server with no window manager, while no window has
/// them, as after another program has hidden the window and shown it again. SDL gives them only to a window that it
/// shows itself. Elsewhere does nothing.
void focusIfUnmanaged(SDL_Window* window);

}  // namespace engine
