#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <mutex>

#include "engine/base/Immortal.h"

namespace engine {
namespace {
/// Names wait here for the thread that has the context.
struct FreedNames {
  std::mutex mutex;
  std::vector<GLuint> names;
};

bool contextCurrent = false;
}  // namespace

Texture::Texture(Image image)
    : _size(Size::of(image.getWidth(), image.getHeight())), _patches(findPatches(image)), _opacity(image) {
  write(0, 0, std::move(image));
}

Texture::~Texture() {
  if (!_name) return;
  auto& freed = immortal<FreedNames>();
  const std::scoped_lock lock(freed.mutex);
  freed.names.push_back(_name);
}

void Texture::write(int x, int y, Image image) { _uploads.push_back({x, y, std::move(image)}); }

void Texture::upload() {
  if (contextCurrent && !_uploads.empty()) bind();
}

void Texture::bind() {
  const bool isNew = !_name;
  if (isNew) glGenTextures(1, &_name);
  glBindTexture(GL_TEXTURE_2D, _name);
  if (isNew) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _size.width, _size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  for (const auto& [x, y, image] : _uploads) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.data());
  }
  _uploads.clear();
}

void Texture::deleteFreed() {
  auto& freed = immortal<FreedNames>();
  const std::scoped_lock lock(freed.mutex);
  glDeleteTextures(static_cast<GLsizei>(freed.names.size()), freed.names.data());
  freed.names.clear();
}

void Texture::setContextCurrent(bool current) { contextCurrent = current; }

}  // namespace engine
