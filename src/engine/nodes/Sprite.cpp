/*
 * Draws a frame, or a part of one, stretched over the node's content box. Picking a picture sets
 * the frame, which sets the texture rectangle, which sets the content size. Drawing works out the
 * flips and the paint, then calls drawFrame, which subclasses replace.
 */
#include "engine/nodes/Sprite.h"

#include "engine/render/SpriteFrameCache.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint(anchor::kMiddle); }

Sprite::Sprite(std::string_view picture) : Sprite() { setPicture(picture); }

Sprite::Sprite(SpriteFrame* frame) : Sprite() { setFrame(frame); }

void Sprite::setPicture(std::string_view picture) { setFrame(SpriteFrameCache::get().findPicture(picture)); }

void Sprite::setFrame(SpriteFrame* frame) {
  _frame = frame;
  // Resets the content size as well, so a size of one's own must be set after the frame.
  setTextureRect(frame ? Rect::at({}, frame->getSize()) : Rect{});
}

void Sprite::setTextureRect(const Rect& rect) {
  _textureRect = rect;
  _opaque = _frame && _frame->isOpaque(rect);
  _opaqueRevision = _frame ? _frame->getRevision() : 0;
  setContentSize(rect.size());
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
  // Also the guarantee that drawFrame runs only with a frame, so its versions need not check.
  if (!_frame) return;
  if (_frame->getRevision() != _opaqueRevision) {  // its sheet was replaced by a twin
    _opaque = _frame->isOpaque(_textureRect);
    _opaqueRevision = _frame->getRevision();
  }
  Affine flip;
  // Mirrors within the box: at width 100, x 0 goes to 100 and x 30 to 70. Without the shift the
  // picture would land to the left of it.
  if (_flippedX) flip = {.a = -1, .tx = getContentSize().width};
  if (_flippedY) flip = flip * Affine{.d = -1, .ty = getContentSize().height};
  drawFrame(renderer, state.transform * flip,
            {.tint = state.tint, .additive = _additive, .greyscale = _greyscale, .opaque = _opaque});
}

void Sprite::drawFrame(Renderer& renderer, const Affine& transform, const Paint& paint) const {
  _frame->draw(renderer, transform, _textureRect, Rect::at({}, getContentSize()), paint);
}

}  // namespace engine
