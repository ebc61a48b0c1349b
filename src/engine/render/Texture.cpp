/*
 * Holds a picture's pixels in a locked queue until the thread with the GL context can take them.
 * Any thread may queue through write(), while bind() creates the GL texture on first use and
 * empties the queue into it. read() fills the queue band by band and posts an upload for each
 * band. The destructor may run on any thread, so it only hands over the GL name, which
 * deleteFreed() deletes later.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <mutex>

#include "engine/base/Immortal.h"
#include "engine/threads/MainThread.h"

namespace engine {
namespace {
/// Names wait here for the thread that has the context.
struct FreedNames {
  std::mutex mutex;
  std::vector<GLuint> names;
};

bool contextCurrent = false;

/// About a megabyte a band.
constexpr int kTexelsPerBand = 1 << 18;
}  // namespace

// The patches and the opacity are taken from the image in the initialisers, before the body moves
// it into the queue.
Texture::Texture(Image image, Texels texels)
    : _size(Size::of(image.getWidth(), image.getHeight())),
      _texels(texels),
      _patches(findPatches(image)),
      _opacity(image) {
  write(0, 0, std::move(image));
}

Texture::Texture(Size size)
    : _size(size), _patches{{Rect::of(0, 0, size.width, size.height)}}, _opacity(static_cast<int>(size.width)) {}

RefPtr<Texture> Texture::read(ImageReader& reader) {
  const int width = reader.getWidth();
  RefPtr texture(new Texture(Size::of(width, reader.getHeight())));
  PatchFinder patches(width, reader.getHeight());
  // A picture 1024 texels wide comes in bands of 256 rows. One wider than kTexelsPerBand would get
  // 0 rows from the division, so the band is kept to at least one.
  while (std::optional<Image> band = reader.read(std::max(1, kTexelsPerBand / width))) {
    patches.add(*band);
    texture->_opacity.add(*band);
    texture->write(0, reader.getRowsRead() - band->getHeight(), std::move(*band));
    // The task holds a reference, so the texture outlives read() even when that returns null. A
    // task that finds its band already taken by an earlier upload or draw does nothing.
    mainThread::post([texture] { texture->upload(); });
  }
  if (reader.getRowsRead() < reader.getHeight()) return nullptr;
  texture->_patches = patches.getPatches();
  return texture;
}

Texture::~Texture() {
  // A name of 0 means that the texture was never bound, so GL has nothing to free.
  if (!_name) return;
  auto& freed = immortal<FreedNames>();
  const std::scoped_lock lock(freed.mutex);
  freed.names.push_back(_name);
}

void Texture::write(int x, int y, Image image) {
  const std::scoped_lock lock(_uploadsMutex);
  _uploads.push_back({x, y, std::move(image)});
}

void Texture::upload() {
  if (!contextCurrent) return;
  {
    // The lock ends with this block because bind() takes the same mutex, which is not recursive.
    const std::scoped_lock lock(_uploadsMutex);
    if (_uploads.empty()) return;
  }
  bind();
}

void Texture::bind() {
  const bool isNew = !_name;
  const GLenum format = _texels == Texels::Grey ? GL_LUMINANCE_ALPHA : GL_RGBA;
  if (isNew) glGenTextures(1, &_name);
  glBindTexture(GL_TEXTURE_2D, _name);
  // The storage has to exist before glTexSubImage2D can fill it. The filter is set because GL's
  // default one expects mipmaps, and there are none here.
  if (isNew) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, format, _size.width, _size.height, 0, format, GL_UNSIGNED_BYTE, nullptr);
  }
  std::vector<Upload> uploads;
  {
    const std::scoped_lock lock(_uploadsMutex);
    // Swapped out under the lock, so that write() on another thread does not wait for GL. The
    // pixels are freed when this function returns.
    uploads.swap(_uploads);
  }
  // Sent in the order they were queued, so where two writes overlap the later one shows.
  for (const auto& [x, y, image] : uploads) {
    const void* texels = image.data();
    std::vector<std::uint8_t> grey;
    if (_texels == Texels::Grey) {
      // Two bytes a texel, red and then alpha: 10 by 4 texels take 80 bytes.
      grey.resize(2 * static_cast<std::size_t>(image.getWidth()) * image.getHeight());
      for (std::size_t i = 0; i < grey.size() / 2; ++i) {
        grey[2 * i] = image.data()[i].r;
        grey[2 * i + 1] = image.data()[i].a;
      }
      texels = grey.data();
    }
    // Rows are packed without gaps. A grey row of 3 texels is 6 bytes, which an alignment of 4
    // would have GL read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, _texels == Texels::Grey ? 2 : 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.getWidth(), image.getHeight(), format, GL_UNSIGNED_BYTE, texels);
  }
}

void Texture::deleteFreed() {
  auto& freed = immortal<FreedNames>();
  const std::scoped_lock lock(freed.mutex);
  glDeleteTextures(static_cast<GLsizei>(freed.names.size()), freed.names.data());
  freed.names.clear();
}

void Texture::setContextCurrent(bool current) { contextCurrent = current; }

}  // namespace engine
