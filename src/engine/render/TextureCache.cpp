#include "engine/render/TextureCache.h"

#include <memory>

#include "engine/base/Diagnostics.h"
#include "engine/base/Immortal.h"
#include "engine/files/Files.h"
#include "engine/threads/Worker.h"

namespace engine {
namespace {
constexpr unsigned kDecoders = 4;
}  // namespace

TextureCache& TextureCache::get() { return immortal<TextureCache>(); }

RefPtr<Texture> TextureCache::load(std::string_view file) {
  // Found once and read from there, so that a change of folders meanwhile cannot file one picture under another's path.
  const std::string path = files::resolve(file);
  {
    const std::scoped_lock lock(_mutex);
    if (const auto found = _byPath.find(path); found != _byPath.end()) return found->second;
  }
  // Decoding holds no lock, so two threads may both do it; the first to finish wins.
  const std::string bytes = files::read(path).value_or("");
  const std::unique_ptr<ImageReader> reader = ImageReader::open(bytes);
  const RefPtr<Texture> texture = reader ? Texture::read(*reader) : nullptr;
  if (!texture) {
    diagnostics::reportMissing(file);
    return nullptr;
  }
  const std::scoped_lock lock(_mutex);
  return _byPath.try_emplace(path, texture).first->second;
}

void TextureCache::loadAsync(std::string file, std::function<void(Texture*)> done) {
  const auto result = std::make_shared<RefPtr<Texture>>();
  Worker::named("textures-" + std::to_string(_requests++ % kDecoders))
      .enqueue([this, result, file = std::move(file)] { *result = load(file); },
               [result, done = std::move(done)] {
                 if (done) done(*result);
               });
}

void TextureCache::removeUnused() {
  const std::scoped_lock lock(_mutex);
  std::erase_if(_byPath, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::remove(const Texture* texture) {
  const std::scoped_lock lock(_mutex);
  std::erase_if(_byPath, [texture](const auto& entry) { return entry.second == texture; });
}

}  // namespace engine
