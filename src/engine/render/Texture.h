#pragma once

#include <mutex>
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
  /// How GL holds the texels.
  enum class Texels {
    Colour,
    Grey,  ///< in half the memory, for pictures whose red, green and blue are alike, such as letters
  };

  explicit Texture(Image image, Texels texels = Texels::Colour);
  ~Texture() override;

  /// Decodes the picture a band at a time, each sent to GL as soon as the main thread can take it, so that a large
  /// picture is never held whole. Null when the file turns out to be damaged. Any thread.
  static RefPtr<Texture> read(ImageReader& reader);

  /// In texels.
  Size getSize() const { return _size; }
  const std::vector<Patch>& getPatches() const { return _patches; }
  const OpacityMap& getOpacity() const { return _opacity; }

  /// Replaces the texels from (x, y), counted from the top left. Any thread.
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

  explicit Texture(Size size);  // nothing until it is written

  Size _size;
  Texels _texels = Texels::Colour;
  std::vector<Patch> _patches;
  OpacityMap _opacity;
  std::mutex _uploadsMutex;
  std::vector<Upload> _uploads;
  unsigned _name = 0;
};

}  // namespace engine
