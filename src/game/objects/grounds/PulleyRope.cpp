/*
 * Changes a hanging rope's length and slides its pattern by the same amount.
 */
#include "game/objects/grounds/PulleyRope.h"

PulleyRope::PulleyRope(std::string_view frameName, int sign)
    : Rope(frameName, kPieceSize), _sign(static_cast<float>(sign)) {
  _mirrored = sign < 0;
}

void PulleyRope::setLength(float length) {
  // Must come before the resize, since getLength reads the old width: from 100 to 110 px, the
  // pattern slides by 10.
  setOffset(length - getLength());
  setContentSize({length, kPieceSize});
}
