#pragma once

#include <optional>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer;

/// A picture: a whole texture, or a trimmed part of a sheet. Its measures are design pixels from its top left, as it
/// was before trimming.
class SpriteFrame : public Ref {
 public:
  struct Layout {
    Size size;
    Vec2 origin;        ///< of the untrimmed picture in the texture, in texels
    float density = 1;  ///< texels to a design pixel
    std::vector<Patch> patches;
    std::optional<Rect> center;  ///< the part that stretches in a nine-slice
  };

  explicit SpriteFrame(Texture* texture);
  SpriteFrame(Texture* texture, Layout layout);

  /// The same picture from another sheet, such as its twin drawn at another density: whatever shows this frame shows
  /// that one from its next draw.
  void replace(Texture* texture, Layout layout);

  Texture* getTexture() const { return _texture; }
  float getDensity() const { return _layout.density; }
  Size getSize() const { return _layout.size; }
  /// The middle third, unless the sheet says otherwise.
  Rect getCenterRect() const;
  /// Whether a part of the picture hides all that is behind it. Too slow to ask in every frame.
  bool isOpaque(const Rect& part) const;
  /// Counts the replacements, so that whoever keeps an answer of isOpaque() knows when to ask again.
  unsigned getRevision() const { return _revision; }

  /// Stretches the `source` part of the picture over `target`, which is in the space that `transform` starts from.
  void draw(Renderer& renderer, const Affine& transform, const Rect& source, const Rect& target, Paint paint) const;

 private:
  Rect toTexels(const Rect& part) const;

  RefPtr<Texture> _texture;
  Layout _layout;
  unsigned _revision = 0;
};

}  // namespace engine
