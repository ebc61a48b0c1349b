#pragma once

#include "game/objects/items/ItemBoxAnimation.h"

/// An item box in disguise: it looks like any brick until it is emptied, when the clay falls away.
class ItemBoxAnimationBrick : public ItemBoxAnimation {
 public:
  void setDisable() override;

 protected:
  void lazyInit() override;
  virtual void removeGround();
};
