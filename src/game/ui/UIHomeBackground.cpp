#include "game/ui/UIHomeBackground.h"

namespace {
constexpr float kSpeed = 30;  // pixels a second
}

void UIHomeBackground::update(float dt) {
  const float stripLength = kTileWidth * static_cast<float>(getChildren().size());
  // Each tile is placed from the one before, so that rounding never opens a seam.
  float x = getChildren().front()->getPosition().x + kSpeed * dt;
  for (Node* tile : getChildren()) {
    while (x > getContentSize().width) x -= stripLength;
    tile->setPositionX(x);
    x += kTileWidth;
  }
}
