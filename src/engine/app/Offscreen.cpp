/*
 * Draws into a framebuffer with a color texture and a stencil buffer, in the context of a window
 * of one pixel. The constructor binds that framebuffer, and resizing and reading work on whatever
 * is bound, so it has to stay so.
 */
#include "engine/app/Offscreen.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/Immortal.h"
#include "engine/scene/Director.h"

namespace engine {

Offscreen& Offscreen::get() { return immortal<Offscreen>(); }

Offscreen::Offscreen() : _window("", {1, 1}, {}, Window::Mode::Offscreen) {
  // GL calls work here because `_window`, declared first, has already made the context.
  glGenFramebuffers(1, &_framebuffer);
  glGenTextures(1, &_color);
  glGenRenderbuffers(1, &_stencil);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

FrameStats Offscreen::render(Node* root, Size window, Size pixels) {
  // Storage is made anew only when the size changes.
  if (pixels != _pixels) resize(pixels);
  const FrameStats stats = _renderer.render(root, window, Rect::at({}, pixels));
  glFinish();
  return stats;
}

FrameStats Offscreen::renderScene() {
  Director& director = Director::get();
  return render(director.getScene(), winSize(), director.getView().getFrameSize());
}

Image Offscreen::readPixels() const {
  Image image(_pixels.width, _pixels.height);
  const int width = image.getWidth();
  // At four bytes a pixel, rows meet GL's default alignment of four without gaps.
  glReadPixels(0, 0, width, image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE, image.data());
  // GL gives the bottom row first, so rows trade places: of five, 0 with 4 and 1 with 3, while 2
  // stays.
  for (int top = 0, bottom = image.getHeight() - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&image.at(0, top), &image.at(0, top) + width, &image.at(0, bottom));
  }
  return image;
}

void Offscreen::resize(Size pixels) {
  _pixels = pixels;
  glBindTexture(GL_TEXTURE_2D, _color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, pixels.width, pixels.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("the graphics driver cannot draw a picture of that size");
  }
}

}  // namespace engine
