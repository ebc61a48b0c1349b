#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/OpacityMap.h"
#include "engine/render/Patch.h"

namespace engine {

/// An image for the renderer. It reaches GL on the main thread, when it is uploaded or first drawn, and then lets go of
/// its pixels; so it can be made and freed on any thread, and with no GL context at all.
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

  /// Sends the pixels to GL now, so that they are freed at once, when a renderer holds the context; otherwise they wait
  /// for the first draw. Main thread only.
  void upload();

  /// For the renderer, with a GL context.
  void bind();
  static void deleteFreed();
  /// Told by the renderer when it takes, and when it gives up, the GL context of the main thread.
  static void setContextCurrent(bool current);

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
