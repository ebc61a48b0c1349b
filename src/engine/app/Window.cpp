#include "engine/app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/app/Unmanaged.h"
#include "engine/app/XErrorTrap.h"
#include "engine/app/XServerHold.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

[[noreturn]] void fail(const std::string& reason) {
  throw std::runtime_error("cannot open an OpenGL ES 2 window: " + reason);
}

void startVideo(Window::Mode mode) {
  constexpr const char* kOffscreenDriver = "offscreen";
  if (mode == Window::Mode::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // The click by which a window manager gives the window the keys is the player's, on a button: SDL would drop it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(SDL_GetError());
  // Left to itself, SDL falls back on a window that nobody can see.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view(kOffscreenDriver))
    fail("there is no display");
}

void request(const ContextAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);
}

/// The window system takes alpha that is not premultiplied.
Color straightened(Color color) {
  if (color.a == 0 || color.a == kWhite.a) return color;
  const auto divide = [alpha = color.a](std::uint8_t channel) {
    return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
  };
  return {divide(color.r), divide(color.g), divide(color.b), color.a};
}

Uint32 flagsOf(Window::Mode mode) {
  // Hidden until it has its final size and place, which a fullscreen window gets only once it is made.
  constexpr Uint32 kMade = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
  constexpr Uint32 kShown = kMade | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  switch (mode) {
    case Window::Mode::Shown:
      return kShown;
    case Window::Mode::Fullscreen:
      return kShown | SDL_WINDOW_FULLSCREEN_DESKTOP;
    case Window::Mode::Offscreen:
      return kMade;
  }
  return 0;
}

/// What panels leave of the first screen, where a new window goes, in its own units from the top left. What a desktop
/// gives as too small for any window, or off the screen, counts as the whole screen, and what lies partly off it as
/// its part on the screen.
Rect getUsableArea() {
  SDL_Rect screen{0, 0, 1, 1};
  SDL_GetDisplayBounds(0, &screen);
  SDL_Rect usable = screen;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = screen;
  const Rect whole = Rect::of(screen.x, screen.y, screen.w, screen.h);
  const Rect area = Rect::of(usable.x, usable.y, usable.w, usable.h).clipped(whole);
  return std::min(area.width, area.height) < kSmallestWindowSide ? whole : area;
}

/// On X, SDL asks GLX for a context unless it is told, as its video starts, to ask EGL. Whether it may be told so
/// still.
bool mayTurnToEgl() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && driver == std::string_view("x11") && !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE);
}

/// With no window: the video starts again, with SDL told to ask EGL.
void restartOnEgl(Window::Mode mode, const ContextAttributes& attributes) {
  const XServerHold hold;  // where SDL's connection is the server's only client, closing it would reset the server
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", SDL_HINT_OVERRIDE);
  startVideo(mode);
  request(attributes);
}

/// What to try where neither GLX nor EGL gives a context.
std::string getAdvice() {
  const char* indirect = std::getenv("LIBGL_ALWAYS_INDIRECT");
  if (indirect && *indirect && *indirect != '0')
    return "try without LIBGL_ALWAYS_INDIRECT, which most X servers refuse";
  return "check that the system has GL drivers for this display";
}

}  // namespace

Window::Window(const char* title, Size size, const ContextAttributes& attributes, Mode mode)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
  startVideo(mode);
  request(attributes);
  // Off the screen the size is the game's frame, as asked.
  const Rect place = mode == Mode::Offscreen ? Rect::at({}, size) : fitWindow(size, getUsableArea());
  if (const std::string refusal = open(title, place, mode); !refusal.empty()) {
    if (!mayTurnToEgl()) fail(refusal);
    // An X server refuses GLX an indirect context, which LIBGL_ALWAYS_INDIRECT asks for over ssh -X, or one of OpenGL
    // ES, or has no GLX: EGL needs none of these.
    _context.reset();
    _window.reset();
    restartOnEgl(mode, attributes);
    if (const std::string onEgl = open(title, place, mode); !onEgl.empty()) {
      const std::string both = onEgl == refusal ? refusal : refusal + "; " + onEgl;
      fail("neither GLX nor EGL gives a context (" + both + "); " + getAdvice());
    }
  }
  SDL_GL_SetSwapInterval(1);
  if (mode == Mode::Shown) _windowed = getPlace();
}

std::string Window::open(const char* title, const Rect& place, Mode mode) {
  XErrorTrap trap;  // GLX's refusal would end the program from inside SDL
  _window.reset(SDL_CreateWindow(title, static_cast<int>(place.x), static_cast<int>(place.y),
                                 static_cast<int>(place.width), static_cast<int>(place.height), flagsOf(mode)));
  if (!_window) return SDL_GetError();
  // Making the window tries a context already: one that GLX refused there must not show.
  if (const auto error = trap.check(_window.get())) return *error;
  _windowed = place;
  if (mode == Mode::Fullscreen) placeIfUnmanaged(_window.get(), getScreen());
  if (mode != Mode::Offscreen) SDL_ShowWindow(_window.get());
  // Made now, the context's buffers take the size that shows: one made before would draw the first frame at the
  // window's first size.
  _context.reset(SDL_GL_CreateContext(_window.get()));
  // SDL watches for GLX's refusal of the context itself.
  return _context ? "" : SDL_GetError();
}

Size Window::getPixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(_window.get(), &width, &height);
  return Size::of(width, height);
}

Vec2 Window::toPixels(int x, int y) const {
  const Size size = getSize();
  return toPixels(Vec2::of((x + 0.5f) / size.width, (y + 0.5f) / size.height));
}

Vec2 Window::toPixels(Vec2 fraction) const {
  return Vec2::of(fraction.x, 1 - fraction.y).scaled(getPixelSize().toVec2());
}

void Window::present() const { SDL_GL_SwapWindow(_window.get()); }

void Window::setIcon(const Image& picture) {
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, picture.getWidth(), picture.getHeight(), 32, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface) return;
  auto* pixels = static_cast<Color*>(surface->pixels);
  for (int y = 0; y < picture.getHeight(); ++y) {
    const Color* row = picture.data() + static_cast<std::ptrdiff_t>(y) * picture.getWidth();
    std::transform(row, row + picture.getWidth(), pixels + y * surface->pitch / 4, straightened);
  }
  SDL_SetWindowIcon(_window.get(), surface.get());
}

bool Window::isFullscreen() const { return SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN; }

void Window::setFullscreen(bool fullscreen) {
  if (fullscreen == isFullscreen()) return;
  if (fullscreen) _windowed = getPlace();
  SDL_SetWindowFullscreen(_window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (fullscreen) return placeIfUnmanaged(_window.get(), getScreen());
  SDL_SetWindowSize(_window.get(), static_cast<int>(_windowed.width), static_cast<int>(_windowed.height));
  placeIfUnmanaged(_window.get(), _windowed);
}

void Window::takeFocus() { focusIfUnmanaged(_window.get()); }

Rect Window::getPlace() const {
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(_window.get(), &x, &y);
  return Rect::at(Vec2::of(x, y), getSize());
}

Rect Window::getScreen() const {
  SDL_Rect screen{0, 0, 1, 1};
  SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(_window.get()), &screen);
  return Rect::of(screen.x, screen.y, screen.w, screen.h);
}

Size Window::getSize() const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(_window.get(), &width, &height);
  return Size::of(width, height);
}

Rect fitWindow(Size asked, const Rect& room) {
  // In whole steps of the shape where one fits, so that the game's frame has the very shape asked.
  const int width = static_cast<int>(asked.width);
  const int height = static_cast<int>(asked.height);
  const int step = std::gcd(width, height);
  const int steps =
      std::min({step, static_cast<int>(room.width) / (width / step), static_cast<int>(room.height) / (height / step)});
  const float scale = std::min({1.0f, room.width / asked.width, room.height / asked.height});
  const Size size = steps > 0 ? Size::of(width / step * steps, height / step * steps)
                              : Size{std::max(1.0f, std::floor(asked.width * scale)),
                                     std::max(1.0f, std::floor(asked.height * scale))};
  const Vec2 margin = Vec2::of(std::floor((room.width - size.width) / 2), std::floor((room.height - size.height) / 2));
  return Rect::at(room.origin() + margin, size);
}

}  // namespace engine
