#pragma once

#include <memory>

#include "engine/app/Application.h"
#include "engine/base/Geometry.h"

struct SDL_Window;

namespace engine {

/// A window with a current OpenGL ES 2 context. Textures belong to the context, so a process has one window at most.
class Window {
 public:
  enum class Mode { Shown, Offscreen };

  /// Throws when there is no display or no GL.
  Window(const char* title, Size size, const ContextAttributes& attributes, Mode mode);

  /// In pixels, which on a dense screen are more than the window's own units.
  Size getPixelSize() const;
  /// Turns a place as the window's events give it into pixels from the bottom left.
  Vec2 toPixels(int x, int y) const;
  void present() const;

 private:
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace engine
