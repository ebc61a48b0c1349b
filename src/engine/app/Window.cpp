#include "engine/app/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <string_view>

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

}  // namespace

Window::Window(const char* title, Size size, const ContextAttributes& attributes, Mode mode)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
  startVideo(mode);
  request(attributes);
  const Uint32 flags = mode == Mode::Shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  _window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                 SDL_WINDOW_OPENGL | flags));
  if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
  if (!_context) fail(SDL_GetError());
  SDL_GL_SetSwapInterval(1);
}

Size Window::getPixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(_window.get(), &width, &height);
  return Size::of(width, height);
}

Vec2 Window::toPixels(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(_window.get(), &width, &height);
  return Vec2::of((x + 0.5f) / width, 1 - (y + 0.5f) / height).scaled(getPixelSize().toVec2());
}

void Window::present() const { SDL_GL_SwapWindow(_window.get()); }

}  // namespace engine
