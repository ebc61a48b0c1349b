/*
 * Draws a repeating picture over the rope's length, shifted by _phase. Scrolling changes the phase
 * and adds no nodes.
 */
#include "game/objects/grounds/Rope.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

Rope::Rope(std::string_view frameName, float length) : _frame(engine::SpriteFrameCache::get().findPicture(frameName)) {
  setContentSize({length, kPieceSize});
  setAnchorPoint(anchor::kLeft);
}

void Rope::scroll(float distance) {
  _phase += distance;
  // Rounding down keeps the phase from 0 up to 52 for backward moves too: -10 becomes 42.
  _phase -= kPieceSize * std::floor(_phase / kPieceSize);
}

void Rope::draw(engine::Renderer& renderer, const engine::DrawState& state) {
  const Rect whole = Rect::at({}, getContentSize());
  if (!_frame || !state.transform.apply(whole).intersects(renderer.getVisibleRect())) return;
  // Mirrored, the rope is laid from its far end.
  const engine::Affine flip = _mirrored ? engine::Affine{.a = -1, .tx = whole.width} : engine::Affine{};
  // Measures the phase from the far end. A rope of 100 px with a phase of 42 gets 110 modulo 52,
  // which is 6.
  const float phase = _mirrored ? std::fmod(whole.width - _phase + kPieceSize, kPieceSize) : _phase;
  const Size picture = _frame->getSize();
  // Starts one piece early, so that a cut piece fills the gap before the first whole one.
  Rect piece{phase - kPieceSize, (kPieceSize - picture.height) / 2, kPieceSize, picture.height};
  for (; piece.x < whole.width; piece.x += kPieceSize) {
    const Rect part = piece.clipped(whole);
    if (part.isEmpty()) continue;
    _frame->draw(renderer, state.transform * flip, part.moved(-piece.origin()), part, {.tint = state.tint});
  }
}
