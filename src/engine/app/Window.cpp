#include "engine/app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/app/Unmanaged.h"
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
  constexpr Uint32 kShown = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  switch (mode) {
    case Window::Mode::Shown:
      return kShown;
    case Window::Mode::Fullscreen:
      return kShown | SDL_WINDOW_FULLSCREEN_DESKTOP;
    case Window::Mode::Offscreen:
      return SDL_WINDOW_HIDDEN;
  }
  return 0;
}

}  // namespace

Window::Window(const char* title, Size size, const ContextAttributes& attributes, Mode mode)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
  startVideo(mode);
  request(attributes);
  _window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                 SDL_WINDOW_OPENGL | flagsOf(mode)));
  if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
  if (!_context) fail(SDL_GetError());
  SDL_GL_SetSwapInterval(1);
  if (mode != Mode::Fullscreen) {
    _windowed = getPlace();
    return;
  }
  _windowed = Rect::around(getScreen().center(), size);
  placeIfUnmanaged(_window.get(), getScreen());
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

}  // namespace engine
