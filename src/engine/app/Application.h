#pragma once

#include <memory>

#include "engine/base/Geometry.h"

namespace engine {

/// The least that the GL surface must have, in bits and samples.
struct ContextAttributes {
  int red = 8;
  int green = 8;
  int blue = 8;
  int alpha = 8;
  int depth = 0;
  int stencil = 8;
  int samples = 0;
};

/// The game as a host sees it. All calls come on the main thread.
class Application {
 public:
  virtual ~Application() = default;

  /// Asked before there is a window.
  virtual ContextAttributes getContextAttributes() const { return {}; }
  /// Once, when the view has its frame size. False ends the program.
  virtual bool onLaunch() = 0;
  /// When the part of the screen that the game fills changes size, in pixels. The design units and the shape that the
  /// game sees stay as they were at the launch, so that only the drawing may follow.
  virtual void onResize(Size /*drawnPixels*/) {}
  /// They strictly alternate.
  virtual void onBackground() = 0;
  virtual void onForeground() = 0;
  /// When the window stops taking the keys while it is still shown, as when the player turns to another window, and
  /// when it takes them again. They strictly alternate, and the window has the keys at the launch.
  virtual void onFocusLost() {}
  virtual void onFocusGained() {}
  /// Once, when the program ends by any path, after the last tick and once no worker runs: the last chance to store
  /// what waits to be stored.
  virtual void onEnd() {}
};

/// The library's entry, which the game defines.
std::unique_ptr<Application> createApplication();

}  // namespace engine
