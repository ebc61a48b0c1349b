/*
 * Maps a part of a picture, in design pixels, to texels and draws it as one quad for each patch it
 * meets. Layout and texture are swapped together in replace(), so holders of the frame need not
 * change their pointer. The texture is read without a check and must not be null.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Renderer.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture* texture)
    : SpriteFrame(texture, {.size = texture->getSize(), .patches = texture->getPatches()}) {}

SpriteFrame::SpriteFrame(Texture* texture, Layout layout) : _texture(texture), _layout(std::move(layout)) {}

void SpriteFrame::replace(Texture* texture, Layout layout) {
  _texture = texture;
  _layout = std::move(layout);
  ++_revision;
}

Rect SpriteFrame::getCenterRect() const {
  return _layout.center.value_or(Rect::around(_layout.size.center(), _layout.size / 3));
}

bool SpriteFrame::isOpaque(const Rect& part) const { return _texture->getOpacity().isOpaque(toTexels(part)); }

Rect SpriteFrame::toTexels(const Rect& part) const {
  // With origin (10, 20) and a density of 2, a part at (5, 5) starts at texel (20, 30).
  return Rect::at(_layout.origin + part.origin() * _layout.density, part.size() * _layout.density);
}

void SpriteFrame::draw(Renderer& renderer, const Affine& transform, const Rect& source, const Rect& target,
                       Paint paint) const {
  if (source.isEmpty() || target.isEmpty() || !transform.apply(target).intersects(renderer.getVisibleRect())) return;
  const Vec2 stretch{target.width / source.width, target.height / source.height};
  const Vec2 perTexel{1 / _texture->getSize().width, 1 / _texture->getSize().height};
  const bool allOpaque = paint.opaque;
  for (const Patch& patch : _layout.patches) {
    const Rect part = patch.area.clipped(source);
    if (part.isEmpty()) continue;
    // The picture counts down from its top and the target up from its bottom. The top 25 of a
    // source 100 high, stretched over 200, lands 150 above the target's bottom and is 50 high.
    const Rect box{target.x + (part.x - source.x) * stretch.x, target.y + (source.maxY() - part.maxY()) * stretch.y,
                   part.width * stretch.x, part.height * stretch.y};
    const Rect texels = toTexels(part);
    const Rect uv{texels.x * perTexel.x, texels.y * perTexel.y, texels.width * perTexel.x, texels.height * perTexel.y};
    // Starts from the caller's promise each time, so one opaque patch does not mark the next.
    paint.opaque = allOpaque || patch.opaque;
    renderer.draw(_texture, Quad::of(transform, box, uv), paint);
  }
}

}  // namespace engine
