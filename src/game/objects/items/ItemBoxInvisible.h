#pragma once

#include "game/objects/items/ItemBox.h"

/// A box that is not there, to the eye or the touch, until the hero jumps into it from below.
class ItemBoxInvisible : public ItemBox {
 public:
  ItemBoxInvisible();

 protected:
  void lazyInit() override;
  void onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold* oldManifold) override;
  void updateInScreen(float left, float right) override;
  void playerHitItem() override;

 private:
  std::uint16_t _solidMask;
  bool _hidden = true;
};
