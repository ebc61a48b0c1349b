#pragma once

#include "game/objects/grounds/Rope.h"

/// A rope that hangs from a roller: its pattern stays with its far end while its length changes.
class PulleyRope : public Rope {
 public:
  /// Scrolling forwards winds in a rope of `sign` 1, and pays out one of -1.
  PulleyRope(std::string_view frameName, int sign);

  void scroll(float distance) override { setLength(getLength() - _sign * distance); }
  void setLength(float length);
  /// Slides the pattern and leaves the length.
  void setOffset(float offset) { Rope::scroll(offset); }

 private:
  float _sign;
};
