#pragma once

#include "game/core/Prelude.h"

/// A part of the tackle that carries a platform. It moves as rope runs through it.
class IRope : public Node {
 public:
  /// That many px of rope have run by.
  virtual void scroll(float distance) = 0;
};
