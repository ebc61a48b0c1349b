#pragma once

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/base/Geometry.h"

struct SDL_Window;

namespace engine {

class Image;

/// A window with a current OpenGL ES 2 context. Textures belong to the context, so a process has one window at most.
class Window {
 public:
  /// Fullscreen fills the screen at the desktop's own resolution; the size is then the one to go back to.
  enum class Mode { Shown, Fullscreen, Offscreen };

  /// On the screen, the window is as large as fits the part that panels leave, up to the size asked and in its shape,
  /// and in the middle of that part; it shows only once it has its final size. Throws when there is no display or no
  /// GL.
  Window(const char* title, Size size, const ContextAttributes& attributes, Mode mode);

  /// In pixels, which on a dense screen are more than the window's own units.
  Size getPixelSize() const;
  /// Turns a place as the window's events give it into pixels from the bottom left.
  Vec2 toPixels(int x, int y) const;
  /// The same for a place given in fractions of the window's width and height, from the top left.
  Vec2 toPixels(Vec2 fraction) const;
  void present() const;

  /// What the desktop shows for the window in its lists and title bar.
  void setIcon(const Image& picture);

  bool isFullscreen() const;
  /// Back in a window, it takes the place and size that it had before, even where no window manager gives them back.
  void setFullscreen(bool fullscreen);
  /// For a window that shows again: takes the keys where no window manager gives them back.
  void takeFocus();

 private:
  /// Makes the window and its context; says why not where it cannot.
  std::string open(const char* title, const Rect& place, Mode mode);
  /// In the window's own units.
  Size getSize() const;
  /// Where the window lies among the screens, in its own units from the top left.
  Rect getPlace() const;
  /// The screen that it lies on, in the same units.
  Rect getScreen() const;

  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  Rect _windowed;  // to go back to from the whole screen
};

/// In pixels, the shortest side that a window may be asked to have; a usable area of the screen that cannot hold such
/// a window is none.
inline constexpr int kSmallestWindowSide = 64;

/// The largest box of the shape of `asked`, and no larger, that fits in `room`, centred in it, in whole pixels.
Rect fitWindow(Size asked, const Rect& room);

}  // namespace engine
