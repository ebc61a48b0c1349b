#pragma once

#include "engine/app/Window.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws into memory, with no display, for tests and tools. Main thread only.
class Offscreen {
 public:
  /// Makes the GL context on first use; throws when there is no GL.
  static Offscreen& get();

  Offscreen();

  /// Draws `window` design units of a tree of nodes on that many pixels, and waits until that is done.
  FrameStats render(Node* root, Size window, Size pixels);
  /// Draws the running scene at the view's frame size.
  FrameStats renderScene();
  /// What was drawn last.
  Image readPixels() const;

 private:
  void resize(Size pixels);

  Window _window;
  Renderer _renderer;
  unsigned _framebuffer = 0;
  unsigned _color = 0;
  unsigned _stencil = 0;
  Size _pixels;
};

}  // namespace engine
