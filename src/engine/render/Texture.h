#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/OpacityMap.h"
#include "engine/render/Patch.h"

namespace engine {

/// An image for the renderer. It reaches GL only when it is first drawn, and then lets go of its pixels; so it can be
/// made and freed on any thread, and with no GL context at all.
class Texture : public Ref {
 public:
  explicit Texture(Image image);
  ~Texture() override;

  /// In texels.
  Size getSize() const { return _size; }
  const std::vector<Patch>& getPatches() const { return _patches; }
  const OpacityMap& getOpacity() const { return _opacity; }

  /// Replaces the texels from (x, y), counted from the top left. Main thread only.
  void write(int x, int y, Image image);

  /// For the renderer, with a GL context.
  void bind();
  static void deleteFreed();

 private:
  struct Upload {
    int x;
    int y;
    Image image;
  };

  Size _size;
  std::vector<Patch> _patches;
  OpacityMap _opacity;
  std::vector<Upload> _uploads;  // until there is a name, the first is the whole image
  unsigned _name = 0;
};

}  // namespace engine
