#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// The textures of image files, each decoded once. Any thread.
class TextureCache {
 public:
  static TextureCache& get();

  /// Null, and reported as missing, when the file is absent or damaged.
  RefPtr<Texture> load(std::string_view file);
  /// Decodes on one of several workers, so in no set order; `done` gets the texture, or null. Main thread only.
  void loadAsync(std::string file, std::function<void(Texture*)> done);

  /// Forgets every texture that nothing else holds.
  void removeUnused();
  /// Forgets that one texture, which lives on only as long as something else holds it.
  void remove(const Texture* texture);

 private:
  std::mutex _mutex;
  std::map<std::string, RefPtr<Texture>> _byPath;
  unsigned _requests = 0;
};

}  // namespace engine
